#pragma once

#include "platform/core/Enum.h"

namespace game::rewards {

/// What an item is paid with.
NAMED_ENUM(ShopItemPriceType, None, Coins, RewardedVideo);

/// A number of coins or of rewarded videos. Items that are never for sale cost -1 coins.
struct ShopItemPrice {
    ShopItemPriceType type = ShopItemPriceType::None;
    int count = 0;

    bool operator==(const ShopItemPrice&) const = default;
};

} // namespace game::rewards
