/*
 * Keeps the saved list of opened items and builds from it what the shop and the gallery show.
 * Items narrow in steps: priced, then not opened, then not banned, and slots and random unlocks
 * draw only from the last set. The offers and gallery entries carry callbacks into this manager,
 * so buying or picking one comes back through the virtual unlock and select methods. Each list is
 * worked out afresh from the preferences and the price table, so there is no cache to update.
 */
#include "game/rewards/shop/ItemsShopManager.h"

#include "framework/core/collections/ArrayExtension.h"
#include "framework/core/persistence/CustomPlayerPrefs.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/tuning/AbTestData.h"

namespace game::rewards {
namespace {

using ArrayExtension::Contains;

// The first two rules split the items not sold for videos by rareness; a video price leads to the
// third slot whatever the rareness.
bool IsFirstSlotItem(ShopItemPriceType price, ShopItemRareness rareness)
{
    return price != ShopItemPriceType::RewardedVideo &&
           (rareness == ShopItemRareness::Common || rareness == ShopItemRareness::Uncommon);
}

bool IsSecondSlotItem(ShopItemPriceType price, ShopItemRareness rareness)
{
    return price != ShopItemPriceType::RewardedVideo &&
           (rareness == ShopItemRareness::Rare || rareness == ShopItemRareness::Epic);
}

// The unused rareness keeps the signature that SlotRule asks for.
bool IsThirdSlotItem(ShopItemPriceType price, ShopItemRareness)
{
    return price == ShopItemPriceType::RewardedVideo;
}

// Stands in for the third slot's item at a price of one video. No success callback is set here.
ShopItemData DataForCoinsGift()
{
    return {.price = ShopItemPrice{ShopItemPriceType::RewardedVideo, 1},
            .coinsGift = ShopItemCoinsGiftData{AbTestData::Instance().ShopGiftCoinsAmount}};
}

} // namespace

template <class T>
std::vector<T> ItemsShopManager<T>::OpenedItems() const
{
    // The first read writes the starting list, so this const method can change the preferences.
    if (!CustomPlayerPrefs::HasKey(openedItemsKey_))
        CustomPlayerPrefs::SetObjectValue(openedItemsKey_, GenerateOpenedItems());

    // A damaged list must still hold the starting item, which has no price to be offered at.
    Items items = CustomPlayerPrefs::GetObjectValue(openedItemsKey_, GenerateOpenedItems());
    // Only the copy is cleaned; the saved list keeps its unknown entries until the next
    // SetOpenedItems.
    const auto unknownCount = std::erase_if(items, [](T item) { return item == T::None || !IsEnumMember(item); });
    if (unknownCount > 0)
        for (const T item : GenerateOpenedItems())
            ArrayExtension::AddExclusive(items, item);
    return items;
}

template <class T>
void ItemsShopManager<T>::SetOpenedItems(const Items& items)
{
    CustomPlayerPrefs::SetObjectValue(openedItemsKey_, items);
}

template <class T>
std::vector<T> ItemsShopManager<T>::AvailableItems() const
{
    Items items;
    for (const auto& [item, price] : ItemsPrices())
        items.push_back(item);
    return items;
}

template <class T>
std::vector<T> ItemsShopManager<T>::ClosedItems() const
{
    // Read once, before the erase, because every call goes back to the preferences.
    const Items opened = OpenedItems();
    Items items = AvailableItems();
    std::erase_if(items, [&](T item) { return Contains(opened, item); });
    return items;
}

template <class T>
std::vector<T> ItemsShopManager<T>::OfferableItems() const
{
    Items items = ClosedItems();
    std::erase_if(items, [this](T item) { return Contains(BannedItems(), item); });
    return items;
}

template <class T>
bool ItemsShopManager<T>::IsItemOpened(T item) const
{
    return Contains(OpenedItems(), item);
}

template <class T>
bool ItemsShopManager<T>::CanOffer(T item) const
{
    return Contains(OfferableItems(), item);
}

template <class T>
ShopItemRareness ItemsShopManager<T>::GetRareness(T item) const
{
    if (const ShopItemRareness* rareness = Rarenesses().TryGetValue(item))
        return *rareness;
    CustomDebug::LogErrorFormat("Can't find rareness for item: {0}", item);
    return ShopItemRareness::Common;
}

template <class T>
std::optional<ShopItemPrice> ItemsShopManager<T>::GetItemPrice(T item) const
{
    if (const ShopItemPrice* price = ItemsPrices().TryGet(item))
        return *price;
    CustomDebug::LogErrorFormat("Can't find price for item: {0}", item);
    return std::nullopt;
}

// Saves, then selects, then raises the event, so listeners find the item both opened and in use.
// An item that was already open skips the save but is still selected.
template <class T>
void ItemsShopManager<T>::UnlockItem(T item)
{
    if (item == T::None) {
        CustomDebug::LogError("Try to unlock non existing item. Aborted!");
        return;
    }

    Items opened = OpenedItems();
    if (ArrayExtension::AddExclusive(opened, item))
        SetOpenedItems(opened);
    SelectItem(item);
    OnNewItemUnlocked.Raise(*this, item);
}

template <class T>
void ItemsShopManager<T>::LockItem(T item)
{
    if (item == T::None) {
        CustomDebug::LogError("Try to lock non existing item. Aborted!");
        return;
    }

    Items opened = OpenedItems();
    // An item that was not open changes nothing, not even the selection.
    if (std::erase(opened, item) == 0)
        return;
    SetOpenedItems(opened);
    // The selection moves even when the locked item was not the one in use.
    SelectItem(ArrayExtension::FirstObject(opened));
}

template <class T>
T ItemsShopManager<T>::UnlockRandomItem()
{
    const T item = ArrayExtension::RandomObject(OfferableItems());
    // The virtual call lets the derived manager add its own steps, such as a sound.
    if (item != T::None)
        UnlockItem(item);
    return item;
}

template <class T>
std::vector<ShopItemData> ItemsShopManager<T>::GenerateItemsData()
{
    T first = ItemForSlot(&IsFirstSlotItem, FirstSlotFirstItem());
    T second = ItemForSlot(&IsSecondSlotItem, SecondSlotFirstItem());
    // This slot never borrows; the coins gift fills it when it has no item.
    const T third = ItemForSlot(&IsThirdSlotItem, ThirdSlotFirstItem());

    // A coin slot that has run out borrows from the other.
    if (first == T::None && second != T::None)
        first = ItemForSlot(&IsSecondSlotItem, SecondSlotFirstItem(), second);
    else if (first != T::None && second == T::None)
        second = ItemForSlot(&IsFirstSlotItem, FirstSlotFirstItem(), first);

    return {DataForItem(first), DataForItem(second), third == T::None ? DataForCoinsGift() : DataForItem(third)};
}

// Returns the slot's first item while it can be offered, otherwise a random one that fits the
// rule, or None when nothing is left.
template <class T>
T ItemsShopManager<T>::ItemForSlot(SlotRule fitsSlot, T firstItem, T exception) const
{
    Items candidates = OfferableItems();
    // Comes before the first item is looked up, so that the exception can rule that out too.
    std::erase(candidates, exception);
    if (Contains(candidates, firstItem))
        return firstItem;

    // The price can be read without a check because offerable items come from the price table's
    // own keys.
    std::erase_if(candidates, [&](T item) { return !fitsSlot(GetItemPrice(item)->type, GetRareness(item)); });
    return ArrayExtension::RandomObject(candidates);
}

template <class T>
ShopItemData ItemsShopManager<T>::DataForItem(T item)
{
    ShopItemData data{.rareness = GetRareness(item), .icon = IconOf(item)};
    if (!IsItemAvailable(item)) {
        CustomDebug::LogFormat(
            "ShopItemData for item {0} is not available! Default object with possible values returned...", item);
        // Without a price or a callback, this entry only shows its rareness and icon.
        return data;
    }

    data.price = GetItemPrice(item);
    data.successCallback = {this, [this, item] { UnlockItem(item); }};
    return data;
}

template <class T>
ItemsCollection ItemsShopManager<T>::GetCollection()
{
    // The opened items are a snapshot, while the question about locked ones is answered anew at
    // each call.
    return {.unlockedItems = GetAllSelectables(),
            .hasLockedItemsAction = {this, [this](bool& hasItems) { hasItems = HasClosedItems(); }},
            .unlockRandomCallback = {this, &ItemsShopManager::UnlockRandomSelectable}};
}

template <class T>
std::vector<SelectableItemData> ItemsShopManager<T>::GetAllSelectables()
{
    std::vector<SelectableItemData> selectables;
    for (const T item : OpenedItems())
        selectables.push_back(SelectableForItem(item));
    return selectables;
}

template <class T>
SelectableItemData ItemsShopManager<T>::SelectableForItem(T item)
{
    if (!IsItemAvailable(item)) {
        CustomDebug::LogFormat(
            "SelectableItemData for item {0} is not available! Default object with possible values returned...", item);
    }
    // Whatever the player owns can be selected, even a gift that the shop never sells.
    return {.isSelected = IsCurrentItem(item),
            .rareness = GetRareness(item),
            .icon = IconOf(item),
            .selectCallback = {this, [this, item] { SelectItem(item); }}};
}

template <class T>
SpritePtr ItemsShopManager<T>::IconOf(T item) const
{
    const ContentStorage& content = ContentStorage::Instance();
    // An item without a price gets an icon only if the content has one, otherwise null.
    return IsItemAvailable(item) || content.HasIconOfType(item) ? content.IconByType(item) : nullptr;
}

template <class T>
void ItemsShopManager<T>::UnlockRandomSelectable(std::optional<SelectableItemData>& itemData)
{
    // Cleared first, so that every early return leaves the caller with an empty result.
    itemData.reset();
    if (!HasClosedItems()) {
        CustomDebug::LogError("You are trying to unlock item randomly, but there is no locked items. Aborted!");
        return;
    }

    const T item = UnlockRandomItem();
    // Closed items include banned ones, so the check above can pass while nothing can be offered.
    if (item == T::None)
        return;
    // Built after the unlock, which has already selected the item, so it is marked as selected.
    itemData = SelectableForItem(item);
    itemData->isJustUnlocked = true;
}

// The member bodies live in this file, so a new item type needs a line here and its extern twin in
// the header.
template class ItemsShopManager<CharacterSkinType>;
template class ItemsShopManager<CarSkinType>;

} // namespace game::rewards
