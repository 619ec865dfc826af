/*
 * Turns a character's states into animator parameters, triggers and layer weights. Falling and
 * swimming are blended over time, climbing and fighting fire triggers, and carrying switches its
 * layer at once. Happiness and brushing off are reactions laid over these on their own layers;
 * CanShowReactions decides whether one may start, and HideAllReactionsForced cuts them short when
 * a state that excludes them begins. OnCreate has to run first, as it looks up the layer indices
 * the other methods use.
 */
#include "game/level/characters/CharacterAnimationController.h"

#include "game/level/characters/AnimationStyle.h"
#include "game/shell/tuning/GameConfig.h"
#include "platform/tween/Tweens.h"

namespace game::level {
namespace {

constexpr float kSwimmingBlendDuration = 1;
constexpr float kBrushOffBlendDuration = 0.5f;

// Scales a blend to the distance it still has to go, so that one reversed halfway keeps its pace.
// From 0.25 with a full duration of 1, switching on takes 0.75 and switching off takes 0.25.
float TimeLeft(float current, bool isOn, float fullDuration)
{
    return (isOn ? 1 - current : current) * fullDuration;
}

} // namespace

void CharacterAnimationController::OnCreate()
{
    Animator& animator = *setup_.animator;
    DrawStyle<FallType>(animator, "FallType");
    DrawStyle<IdleType>(animator, "IdleType");
    DrawStyle<RunType>(animator, "RunType");
    DrawStyle<HappinessType>(animator, "HappinessType");
    DrawStyle<SwimIdleType>(animator, "SwimIdleType");
    DrawStyle<SwimType>(animator, "SwimType");
    DrawStyle<CarryingType>(animator, "CarryingType");
    // FightType is not drawn here: SetIsFighting draws it as a fight begins, and OnHitCompleted
    // draws it again after each hit.
    DrawStyle<FightIdleType>(animator, "FightIdleType");

    happinessLayerIndex_ = animator.LayerIndex("HappinessLayer");
    carryingLayerIndex_ = animator.LayerIndex("CarryingLayer");
    brushOffLayerIndex_ = animator.LayerIndex("BrushOffLayer");

    animator.OnClipEvent("OnHit", {this, &CharacterAnimationController::OnHit});
    animator.OnClipEvent("OnHitCompleted", {this, &CharacterAnimationController::OnHitCompleted});
}

float CharacterAnimationController::RunSpeed() const
{
    return setup_.animator->Float("Speed");
}

void CharacterAnimationController::SetRunSpeed(float speed)
{
    setup_.animator->SetFloat("Speed", speed);
}

void CharacterAnimationController::SetIsFalling(bool isFalling)
{
    isFalling_ = isFalling;
    BlendParameter(fallingTweenId_, "IsFalling", isFalling, GameConfig::Instance().FallingApplyingDuration());
}

void CharacterAnimationController::SetIsSwimming(bool isSwimming)
{
    isSwimming_ = isSwimming;
    if (isSwimming)
        HideAllReactionsForced();
    BlendParameter(swimmingTweenId_, "IsSwimming", isSwimming, kSwimmingBlendDuration);
}

void CharacterAnimationController::SetIsClimbing(bool isClimbing)
{
    // The exchange stores the new value and yields the old one, so repeating a state sends no
    // second trigger.
    if (std::exchange(isClimbing_, isClimbing) == isClimbing)
        return;
    setup_.animator->SetTrigger(isClimbing ? "Climb" : "StopClimbing");
    if (isClimbing)
        HideAllReactionsForced();
}

void CharacterAnimationController::SetIsCarrying(bool isCarrying)
{
    isCarrying_ = isCarrying;
    if (isCarrying)
        HideAllReactionsForced();
    setup_.animator->SetLayerWeight(carryingLayerIndex_, isCarrying ? 1 : 0);
}

void CharacterAnimationController::SetIsFighting(bool isFighting)
{
    if (std::exchange(isFighting_, isFighting) == isFighting)
        return;
    if (isFighting) {
        // Drawn before the trigger below, so the style is already set when the fight animation is
        // asked for.
        DrawStyle<FightType>(*setup_.animator, "FightType");
        HideAllReactionsForced();
    }
    setup_.animator->SetTrigger(isFighting ? "Fight" : "StopFighting");
}

void CharacterAnimationController::SetIsFightReactionEnabled(bool isEnabled)
{
    isFightReactionEnabled_ = isEnabled;
    setup_.animator->SetBool("IsFightReactionEnabled", isEnabled);
}

void CharacterAnimationController::StandUp()
{
    // Only the first call fires the trigger. Until then the character counts as sitting, and
    // CanShowReactions refuses every reaction.
    if (std::exchange(isSitting_, false))
        setup_.animator->SetTrigger("StandUp");
}

void CharacterAnimationController::Jump()
{
    HideAllReactionsForced();
    setup_.animator->SetFloat("FinalJumpType", 0);
    setup_.animator->SetTrigger("FinalJump");
}

void CharacterAnimationController::Die()
{
    isDead_ = true;
    setup_.animator->SetEnabled(false);
}

void CharacterAnimationController::OnHitCompleted()
{
    DrawStyle<FightType>(*setup_.animator, "FightType");
}

void CharacterAnimationController::ShowHappiness()
{
    if (!CanShowReactions())
        return;
    const GameConfig& config = GameConfig::Instance();
    const float fade = config.HappinessApplyingDuration();
    const float weight = setup_.animator->LayerWeight(happinessLayerIndex_);
    // A repeated call replaces the running sequence and rises from the present weight. With a fade
    // of 0.4 and a weight of 0.5, the rise takes 0.2; the fall after the wait starts from 1 and so
    // gets the full 0.4.
    Tweens::Kill(&happinessTweenId_);
    Tweens::Sequence(this)
        .Append(LayerTween(happinessLayerIndex_, 1, TimeLeft(weight, true, fade)))
        .Wait(config.HappinessDuration())
        .Append(LayerTween(happinessLayerIndex_, 0, fade))
        .WithId(&happinessTweenId_);
}

void CharacterAnimationController::ShowNewContentHappiness()
{
    if (CanShowReactions())
        setup_.animator->SetTrigger("NewContent");
}

void CharacterAnimationController::BrushOff(float duration)
{
    if (!CanShowReactions() || isBrushingOff_)
        return;
    // Must come before the delay is started: it kills whatever runs under brushOffTweenId_, and
    // the delay shares that id. Calls made during the delay are ignored and do not prolong it.
    // With a duration of 0.2 the layer gets to 0.4 of its weight, and fading out then takes
    // another 0.2.
    SetIsBrushingOff(true);
    Tweens::After(this, duration, [this] { SetIsBrushingOff(false); }).WithId(&brushOffTweenId_);
}

bool CharacterAnimationController::CanShowReactions() const
{
    // Falling is not on this list, so a reaction may start in mid-air.
    return !isSwimming_ && !isCarrying_ && !isFighting_ && !isSitting_ && !isClimbing_;
}

void CharacterAnimationController::HideAllReactionsForced()
{
    // The tweens go before the weights are cleared, or they would go on writing to the layers.
    Tweens::Kill(&happinessTweenId_);
    Tweens::Kill(&brushOffTweenId_);
    // Reset by hand, since the killed delay can no longer do it; left true, it would make BrushOff
    // turn down every later call.
    isBrushingOff_ = false;
    setup_.animator->SetLayerWeight(happinessLayerIndex_, 0);
    setup_.animator->SetLayerWeight(brushOffLayerIndex_, 0);
}

void CharacterAnimationController::SetIsBrushingOff(bool isBrushingOff)
{
    isBrushingOff_ = isBrushingOff;
    const float weight = setup_.animator->LayerWeight(brushOffLayerIndex_);
    Tweens::Kill(&brushOffTweenId_);
    LayerTween(brushOffLayerIndex_, isBrushingOff ? 1 : 0, TimeLeft(weight, isBrushingOff, kBrushOffBlendDuration))
        .WithId(&brushOffTweenId_);
}

// Each parameter has its own id, so falling and swimming blend independently, while a new blend of
// the same parameter replaces the old one. The tween keeps the bare `parameter` pointer, so the
// text must outlive it; the callers pass string literals.
void CharacterAnimationController::BlendParameter(const TweenId& id, const char* parameter, bool isOn,
                                                  float fullDuration)
{
    const float current = setup_.animator->Float(parameter);
    const auto write = [this, parameter](float value) { setup_.animator->SetFloat(parameter, value); };
    Tweens::Kill(&id);
    Tweens::Float(this, current, isOn ? 1 : 0, TimeLeft(current, isOn, fullDuration), write)
        .Eased(Ease::Linear)
        .WithId(&id);
}

Tween CharacterAnimationController::LayerTween(int layer, float weight, float duration)
{
    // The tween is given a way to read the weight, not a number measured now, because
    // ShowHappiness builds its closing fade before the layer has risen.
    const auto read = [this, layer] { return setup_.animator->LayerWeight(layer); };
    const auto write = [this, layer](float value) { setup_.animator->SetLayerWeight(layer, value); };
    return Tweens::Float(this, read, write, weight, duration).Eased(Ease::Linear);
}

} // namespace game::level
