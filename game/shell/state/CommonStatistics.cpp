/*
 * Reads and writes device-wide settings and counters straight through CustomPlayerPrefs, one
 * GamePrefs key to a property. The getters supply the value to use when nothing is stored, so a
 * new installation needs no set-up step. The setters store what they are given and raise no
 * events.
 */
#include "game/shell/state/CommonStatistics.h"

#include "framework/core/persistence/CustomPlayerPrefs.h"
#include "game/shell/state/GamePrefs.h"
#include "game/shell/state/StoredCount.h"

namespace game::shell {

void CommonStatistics::Initialize(const StatisticsSettingsPtr& settings)
{
    // The cast leaves `settings_` null if the settings are of another type.
    settings_ = std::dynamic_pointer_cast<const CommonStatisticsSettings>(settings);
}

bool CommonStatistics::IsFirstLaunch() const
{
    // True until false is stored, so whoever handles the first launch must clear it.
    return CustomPlayerPrefs::GetBool(GamePrefs::IsFirstLaunch, true);
}

void CommonStatistics::SetIsFirstLaunch(bool value)
{
    CustomPlayerPrefs::SetBool(GamePrefs::IsFirstLaunch, value);
}

int CommonStatistics::InterstitialTimesShown() const
{
    return GetStoredCount(GamePrefs::InterstitialTimesShown, 0);
}

void CommonStatistics::SetInterstitialTimesShown(int value)
{
    CustomPlayerPrefs::SetInt(GamePrefs::InterstitialTimesShown, value);
}

int CommonStatistics::InterstitialFirstShown() const
{
    // The fallback is -1, where the other counts use 0, to keep "nothing stored" apart from a
    // stored 0.
    return GetStoredCount(GamePrefs::InterstitialFirstShown, -1);
}

void CommonStatistics::SetInterstitialFirstShown(int value)
{
    CustomPlayerPrefs::SetInt(GamePrefs::InterstitialFirstShown, value);
}

bool CommonStatistics::WasRated() const
{
    // RateUsManager::RateApp sets this; a rating too low for the store leaves it as it was.
    return CustomPlayerPrefs::GetBool(GamePrefs::WasRated, false);
}

void CommonStatistics::SetWasRated(bool value)
{
    CustomPlayerPrefs::SetBool(GamePrefs::WasRated, value);
}

int CommonStatistics::LastShowRateUsOnLevel() const
{
    return GetStoredCount(GamePrefs::LastShowRateUsOnLevel, 0);
}

void CommonStatistics::SetLastShowRateUsOnLevel(int value)
{
    CustomPlayerPrefs::SetInt(GamePrefs::LastShowRateUsOnLevel, value);
}

bool CommonStatistics::IsSoundsEnabled() const
{
    return CustomPlayerPrefs::GetBool(GamePrefs::IsSoundsEnabled, true);
}

void CommonStatistics::SetIsSoundsEnabled(bool value)
{
    CustomPlayerPrefs::SetBool(GamePrefs::IsSoundsEnabled, value);
}

bool CommonStatistics::IsTapticEnabled() const
{
    return CustomPlayerPrefs::GetBool(GamePrefs::IsTapticEnabled, true);
}

void CommonStatistics::SetIsTapticEnabled(bool value)
{
    CustomPlayerPrefs::SetBool(GamePrefs::IsTapticEnabled, value);
}

int CommonStatistics::MatchesCountSinceAppStart() const
{
    // There is no increment here: the caller reads the count, adds to it and sets it.
    return GetStoredCount(GamePrefs::MatchesCountSinceAppStart, 0);
}

void CommonStatistics::SetMatchesCountSinceAppStart(int value)
{
    CustomPlayerPrefs::SetInt(GamePrefs::MatchesCountSinceAppStart, value);
}

} // namespace game::shell
