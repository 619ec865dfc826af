#pragma once

#include "game/Vocabulary.h"
#include "game/rewards/shop/ShopItemPrice.h"
#include "game/rewards/shop/ShopItemRareness.h"
#include "platform/render/Sprite.h"

#include <optional>
#include <vector>

namespace game::rewards {

/// Coins offered in place of an item; the shop's card pays them.
struct ShopItemCoinsGiftData {
    int coinsCount = 0;
};

/// One offer of the shop. Without a price there is nothing to offer.
struct ShopItemData {
    ShopItemRareness rareness = ShopItemRareness::None;
    std::optional<ShopItemPrice> price;
    std::optional<ShopItemCoinsGiftData> coinsGift;
    SpritePtr icon;
    /// What a successful purchase does.
    Callback<> successCallback;
};

/// One entry of the gallery.
struct SelectableItemData {
    bool isSelected = false;
    bool isJustUnlocked = false;
    ShopItemRareness rareness = ShopItemRareness::None;
    SpritePtr icon;
    /// Takes the item into use.
    Callback<> selectCallback;
};

/// Answers through its argument whether anything is still locked; banned items count.
using HasLockedItemsAction = Callback<bool&>;
/// Answers with the item it unlocked, or with nothing when every locked item is banned.
using UnlockRandomItemAction = Callback<std::optional<SelectableItemData>&>;

/// One tab of the gallery.
struct ItemsCollection {
    /// In the order they were opened.
    std::vector<SelectableItemData> unlockedItems;
    HasLockedItemsAction hasLockedItemsAction;
    UnlockRandomItemAction unlockRandomCallback;
};

} // namespace game::rewards
