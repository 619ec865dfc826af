/*
 * Declares the preference-backed store that the start-up queue offers as `IStatisticsManager`. Its
 * order of -10 puts it ahead of services with higher numbers, and it has no fields of its own
 * beyond the inherited event.
 */
#pragma once

#include "framework/core/startup/IInitializableService.h"
#include "framework/core/statistics/IStatisticsManager.h"

namespace framework::core::statistics {

/// Keeps each value under one preference key.
class StatisticsManager final : public IStatisticsManager {
public:
    using InitQueueService = InitQueueServiceAttribute<-10, IStatisticsManager>;

    // The three switches read as true until a value has been stored.
    bool IsVibrationEnabled() const override;
    void SetIsVibrationEnabled(bool value) override;
    bool IsMusicEnabled() const override;
    void SetIsMusicEnabled(bool value) override;
    bool IsSoundEnabled() const override;
    void SetIsSoundEnabled(bool value) override;
    int CurrentLevelNumber() const override;
    void SetCurrentLevelNumber(int value) override;
    int CurrentKeysCount() const override;
    void SetCurrentKeysCount(int value) override;
    int CurrentStarsCount() const override;
    void SetCurrentStarsCount(int value) override;
    int SoftCurrency() const override;
    void SetSoftCurrency(int value) override;
    std::string CountryCode() const override;
    void SetCountryCode(const std::string& value) override;
    // Worked out from the stored country code at each call; it has no key of its own.
    bool IsLocatedInChina() const override;
};

} // namespace framework::core::statistics
