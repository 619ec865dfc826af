/*
 * Declares a label widget that refreshes on enable and on each level played.
 */
#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Component.h"

namespace platform {
class Label;
}

namespace game::level {
class LevelBase;
class LevelManager;
} // namespace game::level

namespace game::ui {

/// Names the level in play.
class LevelCounter final : public Component {
public:
    struct Setup {
        Ref<Label> counterLabel;
    };

    explicit LevelCounter(Setup setup) : setup_(std::move(setup)) {}

    void UpdateContent();

private:
    void OnEnable() override;
    void OnDisable() override;
    void LevelManager_OnLevelPlayed(level::LevelBase&) { UpdateContent(); }

    Setup setup_;
    // Set in OnEnable, so that OnDisable unsubscribes from the same manager it subscribed to,
    // whatever Game().Level() returns by then.
    Ref<level::LevelManager> levelManager_;
};

} // namespace game::ui
