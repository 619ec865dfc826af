#pragma once

#include "game/level/characters/skins/EmojiType.h"
#include "game/shell/loop/Updater.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"

namespace game::level {

class BaseCharacter;
class BaseCharactersGroup;
class BaseObstacle;
class CharacterEmojiController;

/// Decides when the main prisoner of a group comments with an emoji. It keeps wall time, so that pauses count.
class EmojiController final : public Component, public IUpdatable {
public:
    void Initialize(BaseCharactersGroup& group);
    void Deinitialize();

    /// The local time at which the main prisoner last started or stopped running, or was replaced.
    DateTime LastStayingStateChangeTime() const { return lastStayingStateChangeTime_; }

    /// False while another emoji shows or has only just gone, and while the main prisoner fights or is missing.
    bool TryShowEmoji(EmojiType type);

    void CustomUpdate(float deltaTime) override;

private:
    BaseCharacter* MainCharacter() const;
    void RestartRunningClocks();
    void RestartFallingClock();

    void Group_OnMainCharacterChanged();
    void BaseObstacle_OnKilled(BaseObstacle& obstacle);
    void CharacterEmojiController_OnEmojiHidden(CharacterEmojiController& controller);

    Ref<BaseCharactersGroup> charactersGroup_;
    Ref<CharacterEmojiController> activeEmojiController_;
    bool isGroundDestroyed_ = false;
    bool wasStayingEmojiShown_ = false;
    bool wasFallingEmojiShown_ = false;
    DateTime lastEmojiHiddenTime_;
    DateTime lastRunningStateChangeTime_;
    DateTime lastFallingStateChangeTime_;
    DateTime lastStayingStateChangeTime_;
};

} // namespace game::level
