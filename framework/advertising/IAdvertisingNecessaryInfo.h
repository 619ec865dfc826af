#pragma once

#include "framework/Vocabulary.h"

namespace framework::advertising {

/// The facts about the game that decide whether ads may be shown.
class IAdvertisingNecessaryInfo {
public:
    Event<> OnPersonalDataDeletingDetect;
    Event<int> OnPlayerLevelUpdate;

    virtual ~IAdvertisingNecessaryInfo() = default;

    virtual bool IsPersonalDataDeleted() = 0;
    /// From 1. It may be asked during start-up: until the player's state exists, answer 0 or less, which keeps
    /// every ad with a level limit away.
    virtual int CurrentPlayerLevel() = 0;
};

} // namespace framework::advertising
