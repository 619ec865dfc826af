#pragma once

#include "framework/core/serialization/SerializableDictionary.h"
#include "game/rewards/CarSkinType.h"
#include "game/rewards/CharacterSkinType.h"
#include "game/rewards/shop/ShopItemData.h"
#include "game/shell/managers/SimpleManager.h"
#include "platform/core/OrderedMap.h"

namespace game::rewards {

/// Owns one kind of item, prisoner skins or cars: what exists and what it costs, what the player has opened and uses,
/// and what the shop and the gallery show of it.
template <class T>
class ItemsShopManager : public SimpleManager {
public:
    using Items = std::vector<T>;
    using PriceTable = OrderedMap<T, ShopItemPrice>;
    using RarenessTable = SerializableDictionary<T, ShopItemRareness>;

    struct Setup {
        RarenessTable rarenesses;
    };

    /// Also raised for an item that was already open.
    Event<ItemsShopManager&, T> OnNewItemUnlocked;

    /// A copy of the saved list, in order of opening.
    Items OpenedItems() const;
    void SetOpenedItems(const Items& items);

    /// The priced items.
    Items AvailableItems() const;
    /// The available items that are not open, banned ones included.
    Items ClosedItems() const;
    /// The closed items that are not banned.
    Items OfferableItems() const;
    bool HasClosedItems() const { return !ClosedItems().empty(); }
    bool IsItemAvailable(T item) const { return ItemsPrices().contains(item); }
    bool IsItemOpened(T item) const;
    bool CanOffer(T item) const;

    virtual const Items& BannedItems() const = 0;
    virtual const PriceTable& ItemsPrices() const = 0;
    const RarenessTable& Rarenesses() const { return setup_.rarenesses; }

    /// What each of the shop's slots offers until it has been opened.
    virtual T FirstSlotFirstItem() const = 0;
    virtual T SecondSlotFirstItem() const = 0;
    virtual T ThirdSlotFirstItem() const = 0;

    /// Common for an item without an entry.
    ShopItemRareness GetRareness(T item) const;
    std::optional<ShopItemPrice> GetItemPrice(T item) const;

    /// Opens the item and takes it into use.
    virtual void UnlockItem(T item);
    /// Closes it again and selects the first item that is left.
    virtual void LockItem(T item);
    /// Selects nothing and raises nothing.
    void UnlockAllItems() { SetOpenedItems(AvailableItems()); }
    /// None when there is nothing to offer.
    T UnlockRandomItem();

    virtual void SelectItem(T item) = 0;
    virtual bool IsCurrentItem(T item) const = 0;

    /// The shop's three offers: a cheap item, a dear one, and an item or coins for a video.
    std::vector<ShopItemData> GenerateItemsData();
    ItemsCollection GetCollection();
    std::vector<SelectableItemData> GetAllSelectables();

protected:
    ItemsShopManager(Setup setup, const char* openedItemsKey)
        : setup_(std::move(setup)), openedItemsKey_(openedItemsKey)
    {}

    /// What a new player owns.
    virtual Items GenerateOpenedItems() const = 0;

private:
    using SlotRule = bool (*)(ShopItemPriceType, ShopItemRareness);

    T ItemForSlot(SlotRule fitsSlot, T firstItem, T exception = T::None) const;
    ShopItemData DataForItem(T item);
    SelectableItemData SelectableForItem(T item);
    SpritePtr IconOf(T item) const;
    void UnlockRandomSelectable(std::optional<SelectableItemData>& itemData);

    Setup setup_;
    const char* openedItemsKey_;
};

extern template class ItemsShopManager<CharacterSkinType>;
extern template class ItemsShopManager<CarSkinType>;

using RarenessByCharacterSkinTypeDictionary = ItemsShopManager<CharacterSkinType>::RarenessTable;
using RarenessByCarSkinTypeDictionary = ItemsShopManager<CarSkinType>::RarenessTable;

} // namespace game::rewards
