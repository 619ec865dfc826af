/*
 * Holds the timers as members and hands them out by reference, so callers must not keep one beyond
 * the manager's life.
 */
#pragma once

#include "game/shell/managers/SimpleManager.h"
#include "game/shell/state/GamePrefs.h"
#include "game/shell/timers/RealtimeTimer.h"

#include <array>

namespace game::shell {

/// Owns the game's three wall-clock timers and advances them on the main loop.
class TimersUpdateManager final : public SimpleManager, public IUpdatable {
public:
    void Initialize() override;
    void Deinitialize() override;
    void CustomUpdate(float deltaTime) override;

    RealtimeTimer& RouletteRefreshTimer() { return roulette_; }
    RealtimeTimer& CollectionPrisonersTimer() { return prisoners_; }
    RealtimeTimer& CollectionCarsTimer() { return cars_; }

private:
    // Holds pointers so that the loops act on the members and not on copies. A new timer needs an
    // entry and a larger size here, or it is neither armed nor updated.
    std::array<RealtimeTimer*, 3> Timers() { return {&roulette_, &prisoners_, &cars_}; }

    RealtimeTimer roulette_{GamePrefs::Timers::SpinRouletteTimer};
    RealtimeTimer prisoners_{GamePrefs::Timers::CollectionPrisonersTimer};
    RealtimeTimer cars_{GamePrefs::Timers::CollectionCarsTimer};
};

} // namespace game::shell
