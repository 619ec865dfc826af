/*
 * Creates the three stores of player state and gives game code short ways to reach two of them. A
 * lookup goes from the service registry to the manager and on to the store; the Find functions
 * return null if either is absent, and the reference versions turn that null into an exception.
 */
#include "game/shell/state/StatisticsManager.h"

#include "framework/core/Errors.h"
#include "framework/core/services/Services.h"

namespace game::shell {
namespace {

template <class Store>
void CreateStore(std::unique_ptr<Store>& store, const StatisticsSettingsByTypeDictionary& settings, StatisticsType type)
{
    // Running this again would destroy the previous store, and references taken from it earlier
    // would dangle.
    store = std::make_unique<Store>();
    store->Initialize(settings[type]);
}

template <class Store>
Store& Required(Store* store)
{
    if (!store)
        throw InvalidOperationError("The player state does not exist until start-up has completed.");
    return *store;
}

} // namespace

void StatisticsManager::Initialize()
{
    AlwaysExistingManager::Initialize();
    CreateStore(analyticsStatistics_, setup_.statisticsSettings, StatisticsType::Analytics);
    CreateStore(commonStatistics_, setup_.statisticsSettings, StatisticsType::Common);
    CreateStore(gameStatistics_, setup_.statisticsSettings, StatisticsType::Game);
}

CommonStatistics* FindCommonStats()
{
    auto* statistics = Services::GetService<IStatisticsManager>();
    return statistics ? statistics->CommonStats() : nullptr;
}

GameStatistics* FindGameStats()
{
    auto* statistics = Services::GetService<IStatisticsManager>();
    return statistics ? statistics->GameStats() : nullptr;
}

CommonStatistics& CommonStats()
{
    return Required(FindCommonStats());
}

GameStatistics& GameStats()
{
    return Required(FindGameStats());
}

} // namespace game::shell
