#pragma once

#include "game/Vocabulary.h"
#include "game/shell/feedback/SoundHandle.h"
#include "game/shell/utilities/MinMaxValue.h"

#include <string>
#include <vector>

namespace game::level {

class BaseCharacter;

/// What one prisoner is heard doing. Lasting sounds come from the main character only, so that a group is not a din.
class CharacterSounds : public Trackable {
public:
    /// One key of a list is picked each time.
    struct Setup {
        std::vector<std::string> runningSounds;
        std::vector<std::string> deathSounds;
        std::vector<std::string> fallingSounds;
        std::vector<std::string> idleSounds;
        std::vector<std::string> bombReactionSounds;
        float timeToPlayFallingSound = 0;
        float delayToPlayBombSound = 0;
        /// Seconds of standing about before a remark.
        MinMaxFloat rangeForIdleSound;
    };

    CharacterSounds(const BaseCharacter& character, Setup setup) : character_(character), setup_(std::move(setup)) {}

    void SetNewTimeToPlayIdleSound();
    void ResetIdleTimer() { currentIdleTimer_ = 0; }
    void UpdateIdleState(float deltaTime);
    void UpdateFallingState(float deltaTime);

    // Each after a change of the state it is named for.
    void UpdateRunSounds();
    void UpdateSwimmingSounds();
    void UpdateLadderSounds();

    void PlayStandUpSound();
    void PlayFanJumpSound();
    void ScheduleBombReaction();
    void PlayLastWords();
    void PlayDeathSound();
    /// Pending ones too.
    void StopAllSounds();

private:
    void StartSwimmingLoop();
    void PlayBombReaction();

    const BaseCharacter& character_;
    Setup setup_;
    float currentIdleTimer_ = 0;
    float timeToPlayIdleSound_ = 0;
    float fallingTimer_ = 0;
    SoundHandle runWrapper_;
    SoundHandle idleSoundWrapper_;
    SoundHandle bombReactionWrapper_;
    SoundHandle fallingSoundWrapper_;
    SoundHandle swimmingLoopWrapper_;
    SoundHandle ladderLoopWrapper_;
    SoundHandle fanJumpWrapper_;
};

/// Plays a sound of a prisoner or policeman, unless the developer switch has silenced them all.
SoundHandle PlayCharacterSound(const std::string& key);

} // namespace game::level
