#pragma once

#include "game/Vocabulary.h"
#include "platform/core/Enum.h"
#include "platform/core/Event.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace platform {
class Animator;
}

namespace game::level {

/// Turns a prisoner's state into parameters of its animator. Each prisoner draws its own styles when it is created,
/// so that a group never moves in step. The attack clips raise the events "OnHit" and "OnHitCompleted".
class CharacterAnimationController final : public Component {
public:
    NAMED_MEMBER_ENUM(FallType, None, Floating, IdleFalling, HurricaneKick, Kick);
    NAMED_MEMBER_ENUM(IdleType, None, Waving, LookOver, Twist, Yell, Soccer);
    NAMED_MEMBER_ENUM(RunType, None, SlowRun, Goofy, Sad, Drunk, Injured, Naruto, Waving, Sneaking);
    NAMED_MEMBER_ENUM(HappinessType, None, OneHandJump, TwoHandsUp);
    NAMED_MEMBER_ENUM(SwimIdleType, None, Default);
    NAMED_MEMBER_ENUM(SwimType, None, Default);
    NAMED_MEMBER_ENUM(CarryingType, None, Default);
    NAMED_MEMBER_ENUM(FightType, None, CrossPunch, Boxing, LeadJab, RightHook, Uppercut);
    NAMED_MEMBER_ENUM(FightIdleType, None, Taunt);

    struct Setup {
        Ref<Animator> animator;
        Ref<Transform> carryingObjectRoot;
    };

    /// At the hit frame of an attack.
    Event<> OnHitPlayed;

    explicit CharacterAnimationController(Setup setup) : setup_(std::move(setup)) {}

    bool IsSitting() const { return isSitting_; }
    void SetIsSitting(bool isSitting) { isSitting_ = isSitting; }
    bool IsDead() const { return isDead_; }
    bool IsBrushingOff() const { return isBrushingOff_; }
    float RunSpeed() const;
    void SetRunSpeed(float speed);
    bool IsFalling() const { return isFalling_; }
    void SetIsFalling(bool isFalling);
    bool IsSwimming() const { return isSwimming_; }
    void SetIsSwimming(bool isSwimming);
    bool IsClimbing() const { return isClimbing_; }
    void SetIsClimbing(bool isClimbing);
    bool IsCarrying() const { return isCarrying_; }
    void SetIsCarrying(bool isCarrying);
    bool IsFighting() const { return isFighting_; }
    void SetIsFighting(bool isFighting);
    /// The pose of an onlooker, while anybody fights.
    bool IsFightReactionEnabled() const { return isFightReactionEnabled_; }
    void SetIsFightReactionEnabled(bool isEnabled);
    Transform* CarryingObjectRoot() const { return setup_.carryingObjectRoot; }

    void StandUp();
    /// Into the car.
    void Jump();
    /// Freezes the pose.
    void Die();

    // Reactions. A prisoner who sits, swims, climbs, carries or fights shows none.
    void ShowHappiness();
    void ShowNewContentHappiness();
    /// `duration` is in real seconds.
    void BrushOff(float duration);

    void OnHit() { OnHitPlayed.Raise(); }
    void OnHitCompleted();

private:
    void OnCreate() override;

    bool CanShowReactions() const;
    void HideAllReactionsForced();
    void SetIsBrushingOff(bool isBrushingOff);
    /// A blend that is half done takes half of `fullDuration`.
    void BlendParameter(const TweenId& id, const char* parameter, bool isOn, float fullDuration);
    Tween LayerTween(int layer, float weight, float duration);

    Setup setup_;
    int happinessLayerIndex_ = -1;
    int carryingLayerIndex_ = -1;
    int brushOffLayerIndex_ = -1;
    bool isSitting_ = true;
    bool isDead_ = false;
    bool isBrushingOff_ = false;
    bool isFalling_ = false;
    bool isSwimming_ = false;
    bool isClimbing_ = false;
    bool isCarrying_ = false;
    bool isFighting_ = false;
    bool isFightReactionEnabled_ = false;
    TweenId fallingTweenId_;
    TweenId happinessTweenId_;
    TweenId swimmingTweenId_;
    TweenId brushOffTweenId_;
};

} // namespace game::level
