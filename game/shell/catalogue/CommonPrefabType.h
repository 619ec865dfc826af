#pragma once

#include "platform/core/Enum.h"

namespace game::shell {

/// Keys the templates of small shared pieces.
NAMED_ENUM(CommonPrefabType, None, LevelFinishWidget, ShopItemNoMoneyAnnouncer, LoaderFakeCamera, Announcer, Cross,
           LadderTile, Loader, LevelsProgressPoint, LevelsProgressPointBonus, SpikeTile, CustomDevContent, Emoji,
           BuilderCharacter, LevelsProgressPointShop, CollectionPagePoint, MoveCharacter, DecorationCell);

} // namespace game::shell
