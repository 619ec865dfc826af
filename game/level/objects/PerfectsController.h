#pragma once

#include "game/Vocabulary.h"
#include "game/level/PerfectType.h"
#include "platform/core/Time.h"
#include "platform/scene/Component.h"

namespace game::ui {
class GuiPerfect;
}

namespace game::level {

class BaseObstacle;
class LevelBase;

/// Shows a word of praise on the in-level screen when something happens, one at a time and not too often.
class PerfectsController final : public Component {
public:
    struct Setup {
        Ref<Transform> perfectAnchor;
    };

    explicit PerfectsController(Setup setup) : setup_(std::move(setup)) {}

    /// Each time the screen is shown: greets the level and starts listening to it.
    void Initialize();
    void Deinitialize();

    /// A forced request replaces the praise on show; any other is dropped while one shows or soon after.
    void TryShowPerfect(PerfectType perfectType, bool forced = false);

private:
    void ShowStartPerfect();
    void TryDestroyCurrentPerfect();

    void LevelManager_OnLevelFinishStarted(LevelBase& level);
    void BaseObstacle_OnKilled(BaseObstacle& obstacle);
    void Perfect_OnCompleted();

    Setup setup_;
    Ref<LevelBase> level_;
    Ref<ui::GuiPerfect> currentPerfect_;
    DateTime lastPerfectTime_ = Time::UtcNow();
    bool isShowingBlocked_ = false;
};

} // namespace game::level
