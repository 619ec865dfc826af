/*
 * Runs one fighter's half of a duel through events. A Policeman calls RequestFight, and from then
 * on each hit animation takes health from the opponent. If this side's health runs out, the body
 * falls and the character is killed after a delay. If the opponent is killed instead,
 * Opponent_OnKilled releases the character. The opponent reference and its two subscriptions are
 * set and dropped together.
 */
#include "game/level/characters/fights/CharacterFightBehaviour.h"

#include "game/level/LevelBase.h"
#include "game/level/LevelManager.h"
#include "game/level/characters/BaseCharacter.h"
#include "game/level/characters/CharacterAnimationController.h"
#include "game/level/characters/fights/FightingBehaviour.h"
#include "game/level/characters/fights/Policeman.h"
#include "game/level/characters/fights/RagdollBehaviour.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/tuning/GameConfig.h"
#include "platform/tween/Tweens.h"

namespace game::level {

void CharacterFightBehaviour::Initialize(BaseCharacter& character)
{
    associatedCharacter_ = &character;
    level_ = Game().Level()->CurrentLevel();
    setup_.fightingBehaviour->Initialize();
    setup_.fightingBehaviour->OnFatalDamageApplied.Subscribe(
        this, &CharacterFightBehaviour::FightingBehaviour_OnFatalDamageApplied);
    character.AnimationController()->OnHitPlayed.Subscribe(this,
                                                           &CharacterFightBehaviour::AnimationController_OnHitPlayed);
    level_->OnFightsStateChanged.Subscribe(this, &CharacterFightBehaviour::Level_OnFightsStateChanged);
}

void CharacterFightBehaviour::Deinitialize()
{
    associatedCharacter_->AnimationController()->OnHitPlayed.UnsubscribeAll(this);
    // Initialize needs a level, but teardown copes with a reference that is empty by now.
    if (level_)
        level_->OnFightsStateChanged.UnsubscribeAll(this);
    ForgetOpponent();
    setup_.fightingBehaviour->OnFatalDamageApplied.UnsubscribeAll(this);
    setup_.fightingBehaviour->Deinitialize();
    // Stops a pending move or kill, since the kill's callback uses this component and its
    // character.
    Tweens::Kill(&moveToFightPointDelayTweenId_);
    Tweens::Kill(&killDelayTweenId_);
}

bool CharacterFightBehaviour::RequestFight(Vec2 fightPoint, Policeman& policeman)
{
    BaseCharacter& character = *associatedCharacter_;
    if (!character.IsActivated() || character.IsDead())
        return false;
    // From here the character is held until Opponent_OnKilled enables it again.
    character.SetIsDisabled(true);
    // Clears leftover speed, so that it does not disturb the tween that carries the body to the
    // point.
    character.MainBody()->SetVelocity(Vec2(0));
    Tweens::Kill(&moveToFightPointDelayTweenId_);
    Tweens::MoveBody(this, *character.MainBody(), fightPoint, GameConfig::Instance().FightStartDuration())
        .WithId(&moveToFightPointDelayTweenId_);

    opponent_ = &policeman;
    policeman.OnKilled.Subscribe(this, &CharacterFightBehaviour::Opponent_OnKilled);
    policeman.GetFightingBehaviour()->OnFatalDamageApplied.Subscribe(
        this, &CharacterFightBehaviour::Opponent_OnFatalDamageApplied);

    character.AnimationController()->SetIsFighting(true);
    setup_.fightingBehaviour->SetIsFighting(true);
    setup_.ragdollBehaviour->SetIsEnabled(true);
    return true;
}

void CharacterFightBehaviour::ForgetOpponent()
{
    // A second call finds null and does nothing, so Deinitialize may follow Opponent_OnKilled.
    if (Policeman* opponent = std::exchange(opponent_, nullptr)) {
        opponent->OnKilled.UnsubscribeAll(this);
        opponent->GetFightingBehaviour()->OnFatalDamageApplied.UnsubscribeAll(this);
    }
}

void CharacterFightBehaviour::AnimationController_OnHitPlayed()
{
    // A swing that was under way when its fighter was knocked out does not land.
    if (opponent_ && setup_.fightingBehaviour->CurrentHealthPoints() > 0)
        opponent_->GetFightingBehaviour()->ApplyDamage(setup_.fightingBehaviour->Damage());
}

void CharacterFightBehaviour::FightingBehaviour_OnFatalDamageApplied(FightingBehaviour&)
{
    // Only the animation stops here; the fighting flag stays set until Deinitialize clears it.
    associatedCharacter_->AnimationController()->SetIsFighting(false);
    setup_.ragdollBehaviour->ShowFatality();
    Tweens::Kill(&killDelayTweenId_);
    Tweens::After(this, GameConfig::Instance().FightDisappearDelay(), [this] {
        associatedCharacter_->Kill();
    }).WithId(&killDelayTweenId_);
}

// The opponent is beaten but not yet gone: the swings end now, while the character stays held
// until OnKilled arrives after the opponent's own delay.
void CharacterFightBehaviour::Opponent_OnFatalDamageApplied(FightingBehaviour&)
{
    associatedCharacter_->AnimationController()->SetIsFighting(false);
}

// Undoes what RequestFight switched on and lets the character move again. Its health is left as
// the fight ended.
void CharacterFightBehaviour::Opponent_OnKilled(Policeman&)
{
    setup_.fightingBehaviour->SetIsFighting(false);
    setup_.ragdollBehaviour->SetIsEnabled(false);
    ForgetOpponent();
    associatedCharacter_->SetIsDisabled(false);
    associatedCharacter_->AnimationController()->SetIsFighting(false);
}

void CharacterFightBehaviour::Level_OnFightsStateChanged(LevelBase& level)
{
    // Follows the fights of the whole level, so a character can react to one it takes no part in.
    associatedCharacter_->AnimationController()->SetIsFightReactionEnabled(level.HasActiveFights());
}

} // namespace game::level
