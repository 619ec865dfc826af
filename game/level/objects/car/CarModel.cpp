/*
 * Reads and writes the animator's parameters directly, keeping no copy of the riding state.
 */
#include "game/level/objects/car/CarModel.h"

#include "platform/animation/Animator.h"

namespace game::level {
namespace {

// Both keys must match the parameter names in the animators of the car models.
constexpr AnimatorKey kRiding = "riding";
constexpr AnimatorKey kReaction = "reaction";

} // namespace

bool CarModelAnimationController::IsRiding() const
{
    return setup_.animator->Bool(kRiding);
}

void CarModelAnimationController::SetIsRiding(bool isRiding)
{
    setup_.animator->SetBool(kRiding, isRiding);
}

void CarModelAnimationController::ReactToEntrance()
{
    setup_.animator->SetTrigger(kReaction);
}

} // namespace game::level
