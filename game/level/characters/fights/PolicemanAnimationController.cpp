/*
 * Turns fight starts, stops and hit events into animator parameters, drawing a fight style when a
 * fight starts and again after each completed hit, so that the next blow has its style ready.
 */
#include "game/level/characters/fights/PolicemanAnimationController.h"

#include "game/level/characters/AnimationStyle.h"

namespace game::level {

void PolicemanAnimationController::OnCreate()
{
    setup_.animator->OnClipEvent("OnHit", {this, &PolicemanAnimationController::OnHit});
    setup_.animator->OnClipEvent("OnHitCompleted", {this, &PolicemanAnimationController::OnHitCompleted});
}

void PolicemanAnimationController::SetIsFighting(bool isFighting)
{
    // A repeated value sends no second trigger.
    if (std::exchange(isFighting_, isFighting) == isFighting)
        return;
    if (isFighting)
        DrawStyle<FightType>(*setup_.animator, "FightType");
    setup_.animator->SetTrigger(isFighting ? "Fight" : "StopFighting");
}

void PolicemanAnimationController::OnHitCompleted()
{
    DrawStyle<FightType>(*setup_.animator, "FightType");
}

} // namespace game::level
