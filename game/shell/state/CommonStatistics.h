#pragma once

#include "game/shell/state/StatisticsSettings.h"

namespace game::shell {

/// Device-wide settings and counters. Each property is one preference key; nothing is cached or saved at once.
class CommonStatistics final : public IStatisticsInitializable, public IDeinitializable {
public:
    void Initialize(const StatisticsSettingsPtr& settings) override;
    void Deinitialize() override {}

    bool IsFirstLaunch() const;
    void SetIsFirstLaunch(bool value);
    int InterstitialTimesShown() const;
    void SetInterstitialTimesShown(int value);
    int InterstitialFirstShown() const;
    void SetInterstitialFirstShown(int value);
    bool WasRated() const;
    void SetWasRated(bool value);
    int LastShowRateUsOnLevel() const;
    void SetLastShowRateUsOnLevel(int value);
    bool IsSoundsEnabled() const;
    void SetIsSoundsEnabled(bool value);
    bool IsTapticEnabled() const;
    void SetIsTapticEnabled(bool value);
    /// Counts every level ever played on this device; despite the name, nothing resets it.
    int MatchesCountSinceAppStart() const;
    void SetMatchesCountSinceAppStart(int value);

private:
    std::shared_ptr<const CommonStatisticsSettings> settings_;
};

/// The registered store. Throws before start-up has completed.
CommonStatistics& CommonStats();

} // namespace game::shell
