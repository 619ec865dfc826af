/*
 * Picks which kind of best prize the chest screens offer and which items may be drawn for it. The
 * kind is kept in GameStats, so it stays the same between calls until it is set or skipped. The
 * drawable items are worked out from the shop on each call, so two random draws may differ, and a
 * caller that needs one item throughout has to keep it.
 */
#include "game/rewards/chests/ChestsManager.h"

#include "framework/core/collections/ArrayExtension.h"
#include "game/rewards/shop/ShopManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GameStatistics.h"
#include "game/shell/tuning/GameConfig.h"

namespace game::rewards {
namespace {

bool IsChestItem(ShopItemPriceType price, ShopItemRareness rareness)
{
    return price == ShopItemPriceType::RewardedVideo || rareness == ShopItemRareness::Common ||
           rareness == ShopItemRareness::Uncommon;
}

template <class T>
std::vector<T> ChestItems(const ItemsShopManager<T>& shop)
{
    std::vector<T> items = shop.OfferableItems();
    for (const T reserved : {shop.FirstSlotFirstItem(), shop.SecondSlotFirstItem(), shop.ThirdSlotFirstItem()})
        std::erase(items, reserved);
    // An item passes on either ground, its price type or its rareness. The price is dereferenced,
    // so each item still listed must have one.
    std::erase_if(items, [&](T item) { return !IsChestItem(shop.GetItemPrice(item)->type, shop.GetRareness(item)); });
    return items;
}

} // namespace

ChestGiftType ChestsManager::CurrentBestGiftType() const
{
    const ChestGiftType stored = GameStats().CurrentChestsGiftType();
    return stored == ChestGiftType::None ? StartGiftType : stored;
}

void ChestsManager::SetCurrentBestGiftType(ChestGiftType type)
{
    GameStats().SetCurrentChestsGiftType(type);
}

// While both kinds are left, Skin is followed by Car, and Car or Coins by Skin. Nothing stored
// counts as Skin, so the first call picks Car if a car is left. With one kind left, that kind is
// picked every time.
void ChestsManager::SkipCurrentBestGiftType()
{
    const bool hasCars = !ClosedCars().empty();
    const bool hasSkins = !ClosedSkins().empty();
    if (hasCars && (!hasSkins || CurrentBestGiftType() == ChestGiftType::Skin))
        SetCurrentBestGiftType(ChestGiftType::Car);
    else
        SetCurrentBestGiftType(hasSkins ? ChestGiftType::Skin : ChestGiftType::Coins);
}

std::vector<CarSkinType> ChestsManager::ClosedCars() const
{
    return ChestItems(Game().Shop()->CarsShop());
}

std::vector<CharacterSkinType> ChestsManager::ClosedSkins() const
{
    return ChestItems(Game().Shop()->CharacterSkinsShop());
}

CarSkinType ChestsManager::GetRandomCarSkin() const
{
    return ArrayExtension::RandomObject(ClosedCars());
}

CharacterSkinType ChestsManager::GetRandomCharacterSkin() const
{
    return ArrayExtension::RandomObject(ClosedSkins());
}

int ChestsManager::ChestsBestCoinPrize() const
{
    return GameConfig::Instance().ChestsBestCoinPrize();
}

int ChestsManager::SingleChestCoinPrize() const
{
    return GameConfig::Instance().SingleChestCoinPrize();
}

} // namespace game::rewards
