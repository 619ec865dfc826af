/*
 * Binds the shared shop logic to cars. Opened cars are saved under their own preference key, bans
 * and prices come from the tuning data, and the car in use is kept in the game statistics.
 */
#include "game/rewards/shop/CarsShopManager.h"

#include "framework/core/debug/CustomDebug.h"
#include "game/shell/state/GamePrefs.h"
#include "game/shell/state/GameStatistics.h"
#include "game/shell/tuning/AbTestData.h"

namespace game::rewards {

CarsShopManager::CarsShopManager(Setup setup) : ItemsShopManager(std::move(setup), GamePrefs::OpenedCarSkins) {}

const CarsShopManager::Items& CarsShopManager::BannedItems() const
{
    return AbTestData::Instance().bannedCars;
}

// This table also decides which cars count as available, since the base class lists its keys.
const CarsShopManager::PriceTable& CarsShopManager::ItemsPrices() const
{
    return AbTestData::Instance().carPrices;
}

void CarsShopManager::UnlockItem(CarSkinType item)
{
    // The base call saves and selects the car first, so the counts logged below already include
    // it.
    ItemsShopManager::UnlockItem(item);
    CustomDebug::LogFormat("Car unlocked: {0}. Opened items count: {1}. Closed items: {2}.", item, OpenedItems().size(),
                           ClosedItems().size());
}

void CarsShopManager::SelectItem(CarSkinType item)
{
    GameStats().SetCurrentCarSkinType(item);
}

bool CarsShopManager::IsCurrentItem(CarSkinType item) const
{
    return item == GameStats().CurrentCarSkinType();
}

CarsShopManager::Items CarsShopManager::GenerateOpenedItems() const
{
    return {GameStatistics::DefaultCarSkinType};
}

} // namespace game::rewards
