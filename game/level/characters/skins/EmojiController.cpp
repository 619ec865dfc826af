/*
 * Turns events and elapsed time into emojis for the group's main character. Added characters and
 * killed obstacles ask for one at once, while CustomUpdate checks whether the main character has
 * stood or fallen for too long. These requests meet in TryShowEmoji, which allows one emoji at a
 * time and holds the next back until a cooldown has passed since the last was hidden. Initialize
 * connects the events and the updates, and Deinitialize undoes both.
 */
#include "game/level/characters/skins/EmojiController.h"

#include "game/level/characters/BaseCharacter.h"
#include "game/level/characters/BaseCharactersGroup.h"
#include "game/level/characters/fights/CharacterFightBehaviour.h"
#include "game/level/characters/fights/FightingBehaviour.h"
#include "game/level/characters/skins/CharacterEmojiController.h"
#include "game/level/objects/obstacles/GroundDestroyedBase.h"
#include "game/shell/tuning/GameConfig.h"
#include "platform/core/Time.h"

namespace game::level {
namespace {

bool HasPassed(float seconds, DateTime since)
{
    // Strictly more: with a limit of 5 seconds, exactly 5 is not yet enough.
    return (Time::Now() - since).TotalSeconds() > seconds;
}

} // namespace

void EmojiController::Initialize(BaseCharactersGroup& group)
{
    isGroundDestroyed_ = false;
    charactersGroup_ = &group;
    // The clocks start now, or time from before this call would count as standing or falling.
    lastRunningStateChangeTime_ = Time::Now();
    lastFallingStateChangeTime_ = Time::Now();
    lastStayingStateChangeTime_ = Time::Now();

    BaseCharactersGroup::OnMainCharacterRunningStateChanged.Subscribe(this, [this](auto&) { RestartRunningClocks(); });
    BaseCharactersGroup::OnMainCharacterFallingStateChanged.Subscribe(this, [this](auto&) { RestartFallingClock(); });
    BaseCharactersGroup::OnCharacterAdded.Subscribe(this, [this](auto&, auto&) { TryShowEmoji(EmojiType::Happy); });
    group.OnMainCharacterChanged.Subscribe(this, [this](auto*, auto*) { Group_OnMainCharacterChanged(); });
    BaseObstacle::OnKilled.Subscribe(this, &EmojiController::BaseObstacle_OnKilled);
    Updater::Instance().Register(this);
}

void EmojiController::Deinitialize()
{
    Updater::Instance().Unregister(this);
    BaseCharactersGroup::OnMainCharacterRunningStateChanged.UnsubscribeAll(this);
    BaseCharactersGroup::OnMainCharacterFallingStateChanged.UnsubscribeAll(this);
    BaseCharactersGroup::OnCharacterAdded.UnsubscribeAll(this);
    BaseObstacle::OnKilled.UnsubscribeAll(this);
    // This event belongs to the group, unlike the class-wide ones above, so the pointer is cleared
    // only after unsubscribing through it.
    if (charactersGroup_)
        charactersGroup_->OnMainCharacterChanged.UnsubscribeAll(this);
    charactersGroup_ = nullptr;
}

BaseCharacter* EmojiController::MainCharacter() const
{
    return charactersGroup_ ? charactersGroup_->MainCharacter() : nullptr;
}

bool EmojiController::TryShowEmoji(EmojiType type)
{
    const BaseCharacter* character = MainCharacter();
    if (!character || activeEmojiController_ ||
        !HasPassed(GameConfig::Instance().EmojiCooldown(), lastEmojiHiddenTime_))
        return false;
    if (character->FightBehaviour()->GetFightingBehaviour()->IsFighting())
        return false;
    activeEmojiController_ = character->EmojiController();
    activeEmojiController_->ShowEmoji(type);
    // The hidden event is what frees the slot and starts the cooldown.
    activeEmojiController_->OnEmojiHidden.Subscribe(this, &EmojiController::CharacterEmojiController_OnEmojiHidden);
    return true;
}

void EmojiController::CustomUpdate(float)
{
    const BaseCharacter* character = MainCharacter();
    if (!character)
        return;
    const GameConfig& config = GameConfig::Instance();

    const bool isStuck =
        !character->IsRunning() && HasPassed(config.StayingEmojiCooldown(), lastRunningStateChangeTime_);
    // TryShowEmoji stands last because it acts as well as tests. If it refuses, the flag stays
    // unset and the next update tries again; once it succeeds, the flag bars a repeat until
    // RestartRunningClocks clears it.
    if (isStuck && !isGroundDestroyed_ && !wasStayingEmojiShown_ && TryShowEmoji(EmojiType::Think)) {
        lastRunningStateChangeTime_ = Time::Now();
        wasStayingEmojiShown_ = true;
    }

    const bool isInLongFall =
        character->IsFalling() && HasPassed(config.FallingEmojiCooldown(), lastFallingStateChangeTime_);
    if (isInLongFall && !character->IsDisabled() && !wasFallingEmojiShown_ && TryShowEmoji(EmojiType::Laugh)) {
        lastFallingStateChangeTime_ = Time::Now();
        wasFallingEmojiShown_ = true;
    }
}

void EmojiController::RestartRunningClocks()
{
    lastRunningStateChangeTime_ = Time::Now();
    // Unlike the clock above, this one is not moved when an emoji shows, so it still marks the
    // real change.
    lastStayingStateChangeTime_ = Time::Now();
    wasStayingEmojiShown_ = false;
}

void EmojiController::RestartFallingClock()
{
    lastFallingStateChangeTime_ = Time::Now();
    wasFallingEmojiShown_ = false;
}

void EmojiController::Group_OnMainCharacterChanged()
{
    // A new main character must not inherit the time its predecessor spent standing or falling.
    RestartRunningClocks();
    RestartFallingClock();
}

void EmojiController::BaseObstacle_OnKilled(BaseObstacle& obstacle)
{
    TryShowEmoji(EmojiType::Cool);
    // Noted whether or not the emoji was shown; from here on the thinking emoji stays off until
    // the next Initialize.
    if (dynamic_cast<GroundDestroyedBase*>(&obstacle))
        isGroundDestroyed_ = true;
}

void EmojiController::CharacterEmojiController_OnEmojiHidden(CharacterEmojiController& controller)
{
    // The same controller may be used again, and a subscription left behind would then report
    // twice.
    controller.OnEmojiHidden.UnsubscribeAll(this);
    activeEmojiController_ = nullptr;
    lastEmojiHiddenTime_ = Time::Now();
}

} // namespace game::level
