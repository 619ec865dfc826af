/*
 * Reads and writes the framework's settings and counters straight through `CustomPlayerPrefs`. The
 * class holds no copy of a value, so each getter sees what is stored at that moment. The setters
 * of numbers first compare with the getter and skip a write that would change nothing, while those
 * of the switches and the country code write every time. Only the level number also raises an
 * event.
 */
#include "framework/core/statistics/StatisticsManager.h"

#include "framework/core/persistence/CustomPlayerPrefs.h"

namespace framework::core::statistics {
namespace {

// These names identify data that is already saved. After a rename the old value is no longer found
// and the getter falls back to its default.
constexpr const char* kVibrationEnabledKey = "settings_vibration_state";
constexpr const char* kMusicEnabledKey = "settings_music_state";
constexpr const char* kSoundEnabledKey = "settings_sound_state";
constexpr const char* kCurrentLevelNumberKey = "current_level_number";
constexpr const char* kCurrentKeysCountKey = "current_keys_count";
constexpr const char* kCurrentStarsCountKey = "current_stars_count";
constexpr const char* kSoftCurrencyKey = "soft_currency";
constexpr const char* kCountryCodeKey = "country_code";

} // namespace

bool StatisticsManager::IsVibrationEnabled() const
{
    return CustomPlayerPrefs::GetBool(kVibrationEnabledKey, true);
}

void StatisticsManager::SetIsVibrationEnabled(bool value)
{
    CustomPlayerPrefs::SetBool(kVibrationEnabledKey, value);
}

bool StatisticsManager::IsMusicEnabled() const
{
    return CustomPlayerPrefs::GetBool(kMusicEnabledKey, true);
}

void StatisticsManager::SetIsMusicEnabled(bool value)
{
    CustomPlayerPrefs::SetBool(kMusicEnabledKey, value);
}

bool StatisticsManager::IsSoundEnabled() const
{
    return CustomPlayerPrefs::GetBool(kSoundEnabledKey, true);
}

void StatisticsManager::SetIsSoundEnabled(bool value)
{
    CustomPlayerPrefs::SetBool(kSoundEnabledKey, value);
}

int StatisticsManager::CurrentLevelNumber() const
{
    // Levels count from 1, so a store without this key reads as level 1.
    return CustomPlayerPrefs::GetInt(kCurrentLevelNumberKey, 1);
}

void StatisticsManager::SetCurrentLevelNumber(int value)
{
    // The comparison uses the default too: setting 1 while nothing is stored writes nothing and
    // raises nothing.
    if (value == CurrentLevelNumber())
        return;
    CustomPlayerPrefs::SetInt(kCurrentLevelNumberKey, value);
    // Raised after the write, so a handler that calls `CurrentLevelNumber` already gets the new
    // value.
    OnCurrentLevelChanged.Raise(value);
}

int StatisticsManager::CurrentKeysCount() const
{
    // No default is passed here, so a missing key gives whatever `GetInt` itself falls back to.
    return CustomPlayerPrefs::GetInt(kCurrentKeysCountKey);
}

void StatisticsManager::SetCurrentKeysCount(int value)
{
    if (value != CurrentKeysCount())
        CustomPlayerPrefs::SetInt(kCurrentKeysCountKey, value);
}

int StatisticsManager::CurrentStarsCount() const
{
    return CustomPlayerPrefs::GetInt(kCurrentStarsCountKey);
}

void StatisticsManager::SetCurrentStarsCount(int value)
{
    if (value != CurrentStarsCount())
        CustomPlayerPrefs::SetInt(kCurrentStarsCountKey, value);
}

int StatisticsManager::SoftCurrency() const
{
    return CustomPlayerPrefs::GetInt(kSoftCurrencyKey);
}

void StatisticsManager::SetSoftCurrency(int value)
{
    if (value != SoftCurrency())
        CustomPlayerPrefs::SetInt(kSoftCurrencyKey, value);
}

std::string StatisticsManager::CountryCode() const
{
    return CustomPlayerPrefs::GetString(kCountryCodeKey);
}

void StatisticsManager::SetCountryCode(const std::string& value)
{
    CustomPlayerPrefs::SetString(kCountryCodeKey, value);
}

bool StatisticsManager::IsLocatedInChina() const
{
    return CountryCode() == "ch";
}

} // namespace framework::core::statistics
