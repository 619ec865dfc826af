/*
 * Declares the overlay of a running level, which is both a screen and a receiver of frame updates.
 * Its Setup holds the fixed parts of the layout, while the two last fields hold what comes and
 * goes: a delayed task and a developer object.
 */
#pragma once

#include "framework/core/scheduling/SchedulerTask.h"
#include "framework/core/serialization/SerializableDictionary.h"
#include "game/shell/loop/Updater.h"
#include "game/ui/UiBaseItem.h"

namespace platform {
class Button;
class Picture;
} // namespace platform

namespace game::level {
class PerfectsController;
}

namespace game::ui {

/// What lies over a level while it is played: the key slots, the praise, and the restart and finish buttons.
class GameScreen final : public UiScreen, public IUpdatable {
public:
    // Counted from Initialize, and used only when the tutorial is shown.
    static constexpr float TutorialHideDelay = 3;

    /// A slot is lit while both pictures are enabled.
    struct KeyInfo {
        Ref<Picture> icon;
        Ref<Picture> overlay;
    };
    using KeyByNumberDictionary = SerializableDictionary<int, KeyInfo>;

    struct Setup {
        Ref<Button> restartButton;
        Ref<SceneObject> restartButtonRoot;
        Ref<Button> finishButton;
        Ref<SceneObject> startTutorialRoot;
        Ref<level::PerfectsController> perfectsController;
        // Keyed by slot index from 0, not by the count of keys; the first key is entry 0.
        KeyByNumberDictionary keysByNumber;
    };

    explicit GameScreen(Setup setup) : setup_(std::move(setup)) {}

    void Initialize(const UiItemCallback& initializeCallback) override;
    void Deinitialize(const UiItemCallback& deinitializeCallback) override;
    void CustomUpdate(float deltaTime) override;

private:
    void InitializeKeys();
    void ActivateKey(int index, bool isActive, bool shouldSpawnParticles);
    void CheckTutorial();
    void CancelTutorialHiding();
    void RestartUnderCover();
    void EndRestart();
    void RemoveCross();

    void RestartButton_OnClick();
    void FinishButton_OnClick();
    void GameStatistics_OnGameplayKeysCountChanged(int count);
    void DevContent_OnCrossActivated(bool isActive);

    Setup setup_;
    // Set only while a hiding is pending; the task clears it when it runs.
    SchedulerTaskPtr hideTutorialTask_;
    // Null until the pointer is pressed with the developer cross switched on.
    Ref<SceneObject> activeCross_;
};

} // namespace game::ui
