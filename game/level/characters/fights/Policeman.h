#pragma once

#include "game/Vocabulary.h"
#include "game/shell/loop/Updater.h"
#include "game/shell/objects/PoolableObjectHelper.h"
#include "platform/core/Event.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace platform {
class Collider2D;
}

namespace game::level {

class BaseCharacter;
class FightingBehaviour;
class OpponentChecker;
class PolicemanAnimationController;
class RagdollBehaviour;

/// Guards a spot and fights the prisoners who come to it, one at a time, until he is beaten.
class Policeman final : public Component, public IFixedUpdatable, public IDestroyable {
public:
    struct Setup {
        Ref<PolicemanAnimationController> animationController;
        /// Keeps the other prisoners back while he fights.
        Ref<Collider2D> fightBlockerCollider;
        Ref<FightingBehaviour> fightingBehaviour;
        /// Where his opponent stands.
        Ref<Transform> fightPoint;
        Ref<OpponentChecker> opponentChecker;
        /// Real seconds of rest after a win.
        float fightFinalDelay = 0;
        Ref<RagdollBehaviour> ragdollBehaviour;
    };

    static inline Event<Policeman&> OnFightingStateChanged;

    Event<Policeman&> OnKilled;
    Event<Policeman&> OnDestroyingStarted;

    explicit Policeman(Setup setup) : setup_(std::move(setup)) {}

    void Initialize();
    void Deinitialize();
    void CustomFixedUpdate(float fixedDeltaTime) override;
    void CustomDestroy() override;

    FightingBehaviour* GetFightingBehaviour() const { return setup_.fightingBehaviour; }
    /// Null outside a fight, and during the rest after one.
    BaseCharacter* Opponent() const { return opponent_; }

private:
    void Kill();
    void ForgetOpponent();

    void AnimationController_OnHitPlayed();
    void FightingBehaviour_OnFatalDamageApplied(FightingBehaviour& fighter);
    void FightingBehaviour_OnFightingStateChanged(FightingBehaviour& fighter);
    void Opponent_OnFatalDamageApplied(FightingBehaviour& fighter);
    void Opponent_OnCharacterKilled(BaseCharacter& character);

    Setup setup_;
    Ref<BaseCharacter> opponent_;
    TweenId fightFinishDelayTweenId_;
    TweenId killDelayTweenId_;
};

} // namespace game::level
