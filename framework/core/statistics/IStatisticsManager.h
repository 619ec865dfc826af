#pragma once

#include "framework/Vocabulary.h"

#include <string>

// The game's player state goes by the same names, so these stay out of the vocabulary that the game sees.
namespace framework::core::statistics {

/// The framework's own small store of settings and counters. It shares no key with the game's player state.
class IStatisticsManager {
public:
    /// Raised after the write, and only when the number changed.
    Event<int> OnCurrentLevelChanged;

    virtual ~IStatisticsManager() = default;

    virtual bool IsVibrationEnabled() const = 0;
    virtual void SetIsVibrationEnabled(bool value) = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual void SetIsMusicEnabled(bool value) = 0;
    virtual bool IsSoundEnabled() const = 0;
    virtual void SetIsSoundEnabled(bool value) = 0;
    virtual int CurrentLevelNumber() const = 0;
    virtual void SetCurrentLevelNumber(int value) = 0;
    virtual int CurrentKeysCount() const = 0;
    virtual void SetCurrentKeysCount(int value) = 0;
    virtual int CurrentStarsCount() const = 0;
    virtual void SetCurrentStarsCount(int value) = 0;
    virtual int SoftCurrency() const = 0;
    virtual void SetSoftCurrency(int value) = 0;
    virtual std::string CountryCode() const = 0;
    virtual void SetCountryCode(const std::string& value) = 0;
    virtual bool IsLocatedInChina() const = 0;
};

} // namespace framework::core::statistics
