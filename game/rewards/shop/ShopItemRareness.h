#pragma once

#include "platform/core/Enum.h"

namespace game::rewards {

/// How special a skin or a car is.
NAMED_ENUM(ShopItemRareness, None, Common, Uncommon, Rare, Epic);

} // namespace game::rewards
