#include "game/level/characters/CharacterSounds.h"

#include "framework/core/collections/ArrayExtension.h"
#include "framework/core/scheduling/Scheduler.h"
#include "game/level/characters/BaseCharacter.h"
#include "game/shell/developer/CustomDevContent.h"
#include "game/shell/feedback/SoundsKeys.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "platform/core/Random.h"

namespace game::level {
namespace {

/// Lets the splash be heard first.
constexpr float kSwimmingLoopDelay = 0.2f;

SoundHandle PlayOneOf(const std::vector<std::string>& keys)
{
    return PlayCharacterSound(ArrayExtension::RandomObject(keys));
}

void Stop(SoundHandle& sound)
{
    if (SoundsManager* sounds = sound ? Game().Sounds() : nullptr)
        sounds->Stop(sound);
    sound = {};
}

} // namespace

SoundHandle PlayCharacterSound(const std::string& key)
{
    if (key.empty() || !CustomDevContent::isCharacterSoundsEnabled)
        return {};
    return Game().Sounds()->Play(key);
}

void CharacterSounds::SetNewTimeToPlayIdleSound()
{
    timeToPlayIdleSound_ = Random::Range(setup_.rangeForIdleSound.MinValue(), setup_.rangeForIdleSound.MaxValue());
}

void CharacterSounds::UpdateIdleState(float deltaTime)
{
    const bool isBusy =
        character_.IsFalling() || character_.IsSwimming() || character_.IsClimbing() || character_.IsRunning();
    if (idleSoundWrapper_) {
        if (isBusy)
            Stop(idleSoundWrapper_);
        return;
    }
    currentIdleTimer_ = isBusy || character_.IsDead() ? 0 : currentIdleTimer_ + deltaTime;
    if (currentIdleTimer_ >= timeToPlayIdleSound_) {
        currentIdleTimer_ = 0;
        SetNewTimeToPlayIdleSound();
        idleSoundWrapper_ = PlayOneOf(setup_.idleSounds);
    }
}

void CharacterSounds::UpdateFallingState(float deltaTime)
{
    if (fallingSoundWrapper_)
        return;
    fallingTimer_ = character_.IsFalling() ? fallingTimer_ + deltaTime : 0;
    if (fallingTimer_ >= setup_.timeToPlayFallingSound) {
        fallingTimer_ = 0;
        if (character_.IsMainCharacter())
            fallingSoundWrapper_ = PlayOneOf(setup_.fallingSounds);
    }
}

void CharacterSounds::UpdateRunSounds()
{
    if (!character_.IsRunning())
        Stop(runWrapper_);
    else if (character_.IsMainCharacter())
        runWrapper_ = PlayOneOf(setup_.runningSounds);
}

void CharacterSounds::UpdateSwimmingSounds()
{
    const Callback<> startLoop{this, &CharacterSounds::StartSwimmingLoop};
    if (!character_.IsSwimming()) {
        Scheduler::Instance().UnscheduleMethod(this, startLoop);
        Stop(swimmingLoopWrapper_);
        return;
    }
    PlayCharacterSound(SoundsKeys::Character_water_splash);
    if (character_.IsMainCharacter())
        Scheduler::Instance().CallMethodWithDelay(this, startLoop, kSwimmingLoopDelay);
}

void CharacterSounds::StartSwimmingLoop()
{
    swimmingLoopWrapper_ = PlayCharacterSound(SoundsKeys::Character_water_swiming_loop);
}

void CharacterSounds::UpdateLadderSounds()
{
    if (!character_.IsClimbing()) {
        Stop(ladderLoopWrapper_);
        return;
    }
    PlayCharacterSound(SoundsKeys::Character_ladder_oneshot);
    if (character_.IsMainCharacter())
        ladderLoopWrapper_ = PlayCharacterSound(SoundsKeys::Character_ladder_loop);
}

void CharacterSounds::PlayStandUpSound()
{
    PlayCharacterSound(SoundsKeys::Character_voice_find_new);
}

void CharacterSounds::PlayFanJumpSound()
{
    if (!fanJumpWrapper_)
        fanJumpWrapper_ = Game().Sounds()->Play(SoundsKeys::Character_Fan_jump);
}

void CharacterSounds::ScheduleBombReaction()
{
    if (!bombReactionWrapper_)
        Scheduler::Instance().CallMethodWithDelay(this, &CharacterSounds::PlayBombReaction,
                                                  setup_.delayToPlayBombSound);
}

void CharacterSounds::PlayBombReaction()
{
    if (character_.IsMainCharacter())
        bombReactionWrapper_ = PlayOneOf(setup_.bombReactionSounds);
}

void CharacterSounds::PlayLastWords()
{
    PlayOneOf(setup_.deathSounds);
}

void CharacterSounds::PlayDeathSound()
{
    PlayCharacterSound(SoundsKeys::Character_death);
}

void CharacterSounds::StopAllSounds()
{
    if (IScheduler* scheduler = Scheduler::InstanceIfExist())
        scheduler->UnscheduleAllMethodForTarget(this);
    for (SoundHandle* sound : {&runWrapper_, &idleSoundWrapper_, &bombReactionWrapper_, &fallingSoundWrapper_,
                               &swimmingLoopWrapper_, &ladderLoopWrapper_, &fanJumpWrapper_})
        Stop(*sound);
}

} // namespace game::level
