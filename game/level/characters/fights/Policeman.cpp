/*
 * Looks for an opponent on each fixed step while not fighting, and runs the fight by events once
 * one accepts. The fighter's IsFighting flag is the shared state: its change event switches the
 * blocker and the animation and is passed on through the static event. After a win the flag stays
 * set through a rest. After a defeat a delay leads to Kill, which tells listeners before the
 * object is destroyed.
 */
#include "game/level/characters/fights/Policeman.h"

#include "game/level/characters/BaseCharacter.h"
#include "game/level/characters/checkers/OpponentChecker.h"
#include "game/level/characters/fights/CharacterFightBehaviour.h"
#include "game/level/characters/fights/FightingBehaviour.h"
#include "game/level/characters/fights/PolicemanAnimationController.h"
#include "game/level/characters/fights/RagdollBehaviour.h"
#include "game/shell/developer/CustomDevContent.h"
#include "game/shell/tuning/GameConfig.h"
#include "game/ui/widgets/Effects.h"
#include "platform/tween/Tweens.h"

namespace game::level {

void Policeman::Initialize()
{
    FightingBehaviour& fighter = *setup_.fightingBehaviour;
    setup_.fightBlockerCollider->SetEnabled(false);
    fighter.Initialize();
    setup_.opponentChecker->Initialize();
    setup_.animationController->OnHitPlayed.Subscribe(this, &Policeman::AnimationController_OnHitPlayed);
    fighter.OnFatalDamageApplied.Subscribe(this, &Policeman::FightingBehaviour_OnFatalDamageApplied);
    fighter.OnFightingStateChanged.Subscribe(this, &Policeman::FightingBehaviour_OnFightingStateChanged);
}

void Policeman::Deinitialize()
{
    FightingBehaviour& fighter = *setup_.fightingBehaviour;
    setup_.animationController->OnHitPlayed.UnsubscribeAll(this);
    fighter.OnFatalDamageApplied.UnsubscribeAll(this);
    fighter.OnFightingStateChanged.UnsubscribeAll(this);
    ForgetOpponent();
    // Clears the fighting flag after the handlers are off, so this last change no longer reaches
    // the blocker, the animation or the static event.
    fighter.Deinitialize();
    Tweens::Kill(&fightFinishDelayTweenId_);
    Tweens::Kill(&killDelayTweenId_);
}

void Policeman::CustomFixedUpdate(float)
{
    if (setup_.fightingBehaviour->IsFighting())
        return;
    BaseCharacter* character = setup_.opponentChecker->DetectOpponent();
    // A refusal changes nothing here, so the next fixed step asks again.
    if (!character || !character->FightBehaviour()->RequestFight(setup_.fightPoint->Position(), *this))
        return;

    opponent_ = character;
    character->OnCharacterKilled.Subscribe(this, &Policeman::Opponent_OnCharacterKilled);
    character->FightBehaviour()->GetFightingBehaviour()->OnFatalDamageApplied.Subscribe(
        this, &Policeman::Opponent_OnFatalDamageApplied);
    // Comes after opponent_ is set, because it raises the static event at once and a listener may
    // ask for Opponent().
    setup_.fightingBehaviour->SetIsFighting(true);
    setup_.ragdollBehaviour->SetIsEnabled(true);
}

void Policeman::CustomDestroy()
{
    OnDestroyingStarted.Raise(*this);
    GetObject().Destroy();
}

void Policeman::Kill()
{
    setup_.fightingBehaviour->SetIsFighting(false);
    setup_.ragdollBehaviour->SetIsEnabled(false);
    if (CustomDevContent::IsParticlesEnabled())
        ui::PlayEffectAt("VFX_Fight_Characters_Blood", GetTransform().Position());
    // Raised while he still exists, because the prisoner's handler unsubscribes from him and from
    // his fighter.
    OnKilled.Raise(*this);
    CustomDestroy();
}

void Policeman::ForgetOpponent()
{
    // The exchange empties the reference first, so a repeated call does nothing.
    if (BaseCharacter* opponent = std::exchange(opponent_, nullptr)) {
        opponent->OnCharacterKilled.UnsubscribeAll(this);
        opponent->FightBehaviour()->GetFightingBehaviour()->OnFatalDamageApplied.UnsubscribeAll(this);
    }
}

void Policeman::AnimationController_OnHitPlayed()
{
    // A swing that was under way when he was knocked out does not land.
    if (opponent_ && setup_.fightingBehaviour->CurrentHealthPoints() > 0)
        opponent_->FightBehaviour()->GetFightingBehaviour()->ApplyDamage(setup_.fightingBehaviour->Damage());
}

void Policeman::FightingBehaviour_OnFatalDamageApplied(FightingBehaviour&)
{
    // The fighting flag stays set until Kill, so the blocker stays up and no new opponent is
    // sought while he lies there.
    setup_.animationController->SetIsFighting(false);
    setup_.ragdollBehaviour->ShowFatality();
    Tweens::Kill(&killDelayTweenId_);
    Tweens::After(this, GameConfig::Instance().FightDisappearDelay(), [this] { Kill(); }).WithId(&killDelayTweenId_);
}

void Policeman::FightingBehaviour_OnFightingStateChanged(FightingBehaviour& fighter)
{
    setup_.fightBlockerCollider->SetEnabled(fighter.IsFighting());
    setup_.animationController->SetIsFighting(fighter.IsFighting());
    // One event serves all policemen; the argument tells which of them changed.
    OnFightingStateChanged.Raise(*this);
}

// Ends the swings as soon as the prisoner is beaten. The opponent is kept until it is killed,
// which comes later.
void Policeman::Opponent_OnFatalDamageApplied(FightingBehaviour&)
{
    setup_.animationController->SetIsFighting(false);
}

void Policeman::Opponent_OnCharacterKilled(BaseCharacter&)
{
    // Drops the subscriptions to the killed prisoner, and a late swing then finds no opponent to
    // hit.
    ForgetOpponent();
    Tweens::Kill(&fightFinishDelayTweenId_);
    // The flag falls only after the rest. With a fightFinalDelay of 2, CustomFixedUpdate returns
    // early for 2 more seconds and the blocker stays enabled, and then the search starts again.
    Tweens::After(this, setup_.fightFinalDelay, [this] {
        setup_.fightingBehaviour->SetIsFighting(false);
    }).WithId(&fightFinishDelayTweenId_);
}

} // namespace game::level
