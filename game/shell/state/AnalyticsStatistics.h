/*
 * Keeps the analytics settings it is given; with no statistics of its own, it has nothing to do on
 * start or deinitialization.
 */
#pragma once

#include "game/shell/state/StatisticsSettings.h"

namespace game::shell {

/// The analytics store, which holds only its settings.
class AnalyticsStatistics final : public IStatisticsInitializable,
                                  public IDeinitializable,
                                  public IStatisticsStartable {
public:
    void Initialize(const StatisticsSettingsPtr& settings) override
    {
        // Settings of another type give a null pointer here, not an error.
        settings_ = std::dynamic_pointer_cast<const AnalyticsStatisticsSettings>(settings);
    }

    void Deinitialize() override {}
    void Start() override {}

private:
    std::shared_ptr<const AnalyticsStatisticsSettings> settings_;
};

} // namespace game::shell
