/*
 * Joins the car shop and the skin shop behind one interface. Their unlock events are relayed as a
 * single one, and offers come from whichever shop the current type names. That type lives in the
 * game statistics, not in this object.
 */
#include "game/rewards/shop/ShopManager.h"

#include "game/shell/state/GameStatistics.h"

namespace game::rewards {

void ShopManager::Initialize()
{
    SimpleManager::Initialize();
    CarsShop().Initialize();
    CharacterSkinsShop().Initialize();

    // Listeners learn only that something was unlocked; the arguments are dropped.
    const auto relay = [this](auto&, auto) { OnNewItemUnlocked.Raise(); };
    CarsShop().OnNewItemUnlocked.Subscribe(this, relay);
    CharacterSkinsShop().OnNewItemUnlocked.Subscribe(this, relay);
}

void ShopManager::Deinitialize()
{
    // The relays go first, so nothing the shops do while shutting down is passed on.
    CarsShop().OnNewItemUnlocked.UnsubscribeAll(this);
    CharacterSkinsShop().OnNewItemUnlocked.UnsubscribeAll(this);

    CarsShop().Deinitialize();
    CharacterSkinsShop().Deinitialize();
    SimpleManager::Deinitialize();
}

ProductsType ShopManager::CurrentShopType() const
{
    const ProductsType stored = GameStats().CurrentShopType();
    // None reads as StartShopType, so a first call to PopCurrentShop moves from Skins to Cars.
    return stored == ProductsType::None ? StartShopType : stored;
}

void ShopManager::SetCurrentShopType(ProductsType type)
{
    GameStats().SetCurrentShopType(type);
}

void ShopManager::PopCurrentShop()
{
    SetCurrentShopType(CurrentShopType() == ProductsType::Skins ? ProductsType::Cars : ProductsType::Skins);
}

std::vector<ShopItemData> ShopManager::GenerateItemsData()
{
    switch (CurrentShopType()) {
    case ProductsType::Cars:
        return CarsShop().GenerateItemsData();
    case ProductsType::Skins:
        return CharacterSkinsShop().GenerateItemsData();
    default:
        return {};
    }
}

} // namespace game::rewards
