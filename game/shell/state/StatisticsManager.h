#pragma once

#include "framework/core/serialization/SerializableDictionary.h"
#include "game/shell/managers/AlwaysExistingManager.h"
#include "game/shell/state/AnalyticsStatistics.h"
#include "game/shell/state/CommonStatistics.h"
#include "game/shell/state/GameStatistics.h"

namespace game::shell {

/// The saved player state. Its stores are null until the start-up queue has completed. Game code usually takes the
/// short way, through the functions `GameStats()` and `CommonStats()`.
class IStatisticsManager {
public:
    virtual ~IStatisticsManager() = default;

    virtual AnalyticsStatistics* AnalyticsStats() = 0;
    virtual CommonStatistics* CommonStats() = 0;
    virtual GameStatistics* GameStats() = 0;
};

using StatisticsSettingsByTypeDictionary = SerializableDictionary<StatisticsType, StatisticsSettingsPtr>;

/// Owns the three stores. It is queued before the hub, so they exist before any game manager does.
class StatisticsManager final : public AlwaysExistingManager, public IStatisticsManager {
public:
    using InitQueueService = InitQueueServiceAttribute<-10, IStatisticsManager>;

    struct Setup {
        /// An entry for each store.
        StatisticsSettingsByTypeDictionary statisticsSettings;
    };

    explicit StatisticsManager(Setup setup) : setup_(std::move(setup)) {}

    void Initialize() override;
    int Order() const override { return 100; }
    int ServiceId() const override { return 100; }

    AnalyticsStatistics* AnalyticsStats() override { return analyticsStatistics_.get(); }
    CommonStatistics* CommonStats() override { return commonStatistics_.get(); }
    GameStatistics* GameStats() override { return gameStatistics_.get(); }

private:
    Setup setup_;
    std::unique_ptr<AnalyticsStatistics> analyticsStatistics_;
    std::unique_ptr<CommonStatistics> commonStatistics_;
    std::unique_ptr<GameStatistics> gameStatistics_;
};

/// The registered stores, or null for code that may run before start-up has completed.
CommonStatistics* FindCommonStats();
GameStatistics* FindGameStats();

} // namespace game::shell
