#pragma once

#include "framework/core/events/EventDispatcher.h"
#include "framework/core/singletons/SingletonBehaviour.h"
#include "framework/core/startup/IInitializableService.h"
#include "game/Vocabulary.h"
#include "platform/core/DateTime.h"

namespace game::level {
class LevelBase;
}

namespace game::ui {
class LoaderScreen;
}

namespace game::shell {

/// Where the engine enters the game: starts the services behind the loader, then drives the main loop, answers the
/// Back key and saves when the application pauses or quits, and as each level is built.
class ApplicationManager final : public SingletonBehaviour<ApplicationManager> {
public:
    struct Setup {
        /// Draws the screen until the loader has hidden.
        Ref<SceneObject> fakeCamera;
        Ref<ui::LoaderScreen> loaderScreen;
    };

    /// Seconds of game time in which a second press of Back quits.
    static constexpr float TimeForCloseDouleEscapePress = 2;
    static constexpr const char* ExitMessage = "Press Back to exit";

    /// These three are raised once each, in this order; the last two never if a service fails to start.
    static inline Event<> OnApplicationLoaded;
    static inline Event<> OnInitQueueCompleted;
    static inline Event<> OnApplicationStarted;

    /// Before the save.
    static inline Event<> OnApplicationMemoryWarning;
    /// After the save.
    static inline Event<bool> OnApplicationPaused;
    /// On quitting, before the save.
    static inline Event<> OnApplicationUnload;
    /// During start-up, when another version ran last.
    static inline Event<> OnApplicationVersionChanged;
    static inline Event<> OnEscapeButtonClicked;

    explicit ApplicationManager(Setup setup) : setup_(std::move(setup)) {}

    /// For developers: forgets the whole saved game.
    void ResetPrefs();

    DateTime LastBackgroundStateChangeTime() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    void StartApplication();
    void OnInitQueueComplete();
    void OnInitQueueError(IInitializableService& service, InitializationStatus status);
    void StartApplicationPostAction();
    void CheckApplicationVersion();
    void CheckSuspendEvent(bool isEnteredBackground);
    bool IsMainLoopRunning() const;

    void ClickEscapeButton();
    void MemoryWarningCallback();
    void DeleteGdprData();
    void LoaderScreen_OnLoaderHide();
    void LevelManager_OnLevelCreated(level::LevelBase& level);

    Setup setup_;
    SubscriptionToken personalDataDeleting_;
    bool shouldQuitApp_ = false;
    bool isApplicationInitialized_ = false;
};

} // namespace game::shell
