#pragma once

#include "game/Vocabulary.h"
#include "game/level/characters/skins/EmojiType.h"
#include "platform/core/Event.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace platform {
class Camera;
}

namespace game::ui {
class GuiEmoji;
}

namespace game::level {

/// Shows an emoji widget over one prisoner's head and lets it trail the head.
class CharacterEmojiController final : public Component {
public:
    struct Setup {
        Ref<Transform> headRoot;
        Vec3 headOffset{0};
    };

    Event<CharacterEmojiController&> OnEmojiHidden;

    explicit CharacterEmojiController(Setup setup) : setup_(std::move(setup)) {}

    Vec3 TargetPosition() const;
    Vec3 TargetScreenPosition() const;

    /// Replaces the emoji on show without reporting it as hidden.
    void ShowEmoji(EmojiType type);
    void TryDestroyCurrentEmoji(bool silently);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void GuiEmoji_OnHidden(ui::GuiEmoji& emoji);

    Setup setup_;
    Ref<Camera> mainCamera_;
    Ref<ui::GuiEmoji> currentEmoji_;
};

} // namespace game::level
