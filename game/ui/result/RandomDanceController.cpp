/*
 * Deals from a static list shared by all callers, so a round carries on from one scene to the
 * next.
 */
#include "game/ui/result/RandomDanceController.h"

#include "platform/core/Random.h"

namespace game::ui {

std::vector<DanceType>& RandomDanceController::AvailableDances()
{
    if (availableDances_.empty()) {
        availableDances_ = platform::EnumValues<DanceType>();
        std::erase(availableDances_, DanceType::None);
    }
    return availableDances_;
}

DanceType RandomDanceController::PopRandomValue()
{
    // Never empty here, because the getter refills it: after six draws the seventh starts a new
    // round, and may repeat the sixth dance.
    std::vector<DanceType>& dances = AvailableDances();
    const auto picked = dances.begin() + platform::Random::Range(0, static_cast<int>(dances.size()));
    const DanceType dance = *picked;
    dances.erase(picked);
    return dance;
}

} // namespace game::ui
