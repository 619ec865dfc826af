#pragma once

#include "platform/core/Enum.h"

#include <vector>

namespace game::ui {

NAMED_ENUM(DanceType, None, Cheer, Gangnam, Run, Shuffle, Silly_01, Silly_02);

/// Deals the dances in random order, each once before any comes again.
class RandomDanceController {
public:
    static constexpr int DancesCount = 6;

    /// Those not yet dealt in this round; an empty round is refilled.
    static std::vector<DanceType>& AvailableDances();
    static DanceType PopRandomValue();

private:
    static inline std::vector<DanceType> availableDances_;
};

} // namespace game::ui
