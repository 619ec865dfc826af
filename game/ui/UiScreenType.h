#pragma once

#include "platform/core/Enum.h"

namespace game::ui {

/// Keys the screens.
NAMED_ENUM(UiScreenType, None, Start, Shop, Game, ResultCommon, Fail, ResultBonus, ResultShop, Collection,
           Decorator = 10, Builder, MultipleChests, SingleChest, Roulette);

} // namespace game::ui
