#pragma once

#include "game/level/LevelInfo.h"
#include "game/shell/loop/Updater.h"
#include "game/shell/managers/SimpleManager.h"
#include "platform/core/Event.h"
#include "platform/render/Material.h"
#include "platform/scene/ObjectTemplate.h"

namespace game::level {

class LevelBase;

/// Runs one level at a time: builds it, starts it, reports its result, hands a win to the result flow and destroys it.
class LevelManager final : public shell::SimpleManager, public shell::IUpdatable, public shell::IFixedUpdatable {
public:
    struct Setup {
        Ref<Transform> levelAnchor;
        Ref<SceneObject> lightRoot;
        /// One of them is played when play starts.
        std::vector<std::string> playGameSounds;
        /// The material of the digging effect, which takes each level's ground colour.
        MaterialPtr groundVfxMaterial;
        TemplatePtr smallPiecesLevelPrefab;
        TemplatePtr mediumPiecesLevelPrefab;
        TemplatePtr bigPiecesLevelPrefab;
        TemplatePtr elevenPiecesLevelPrefab;
        TemplatePtr threePiecesLevelPrefab;
    };

    /// Real seconds from a loss to the fail screen.
    static constexpr float FailScreenDelay = 1;

    /// The level exists but is not initialised until the end of the frame.
    Event<LevelBase&> OnLevelCreated;
    Event<LevelBase&> OnLevelPlayed;
    /// Before the level is deinitialised.
    Event<LevelBase&> OnLevelDestroying;
    /// The car starts to leave.
    Event<LevelBase&> OnLevelFinishStarted;
    /// With true for a win.
    Event<LevelBase&, bool> OnLevelFinished;
    Event<LevelBase&> OnLevelCompleted;
    /// With the new level.
    Event<LevelBase&> OnLevelRestarted;
    Event<> OnLevelNumberIncreased;

    explicit LevelManager(Setup setup) : setup_(std::move(setup)) {}

    /// Null between levels.
    LevelBase* CurrentLevel() const { return currentLevel_; }
    /// Of the level destroyed last; all zero before that.
    const LevelInfo& LastLevelInfo() const { return lastLevelInfo_; }

    void PlayLevel();
    /// Builds the level anew and shows the start screen; what was collected stays collected. Does nothing between
    /// levels, while a restart is under way, or once the level is won.
    void Restart(Callback<> callback = {});
    /// For developers: restarts with every pickup back, and plays at once.
    void ForceRestart();
    /// For developers: goes on to the next level and plays it at once.
    void Skip();
    /// Leaves the start screen for the builder's decoration mode.
    void ShowBuilder();

    void CustomUpdate(float deltaTime) override;
    void CustomFixedUpdate(float fixedDeltaTime) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void CreateLevel();
    void DestroyCurrentLevel();
    void CompleteCurrentLevel();
    TemplatePtr ChooseLevelPrefab() const;
    int GetInitialCharactersCountForCurrentLevel() const;
    void InitializeLevel(LevelBase& level);
    void SetIsLightEnabled(bool isEnabled);
    void ShowMainScreen();
    void ShowStartScreen();
    void ShowFailScreen();
    bool CanRestart() const;
    void BeginRestart(Callback<> callback);
    Routine Rebuild(Callback<> callback);

    void Level_OnLevelFinished(bool isSuccess);
    void ResultFlow_OnProcessStarted();
    void ResultFlow_OnProcessFinished();

    Setup setup_;
    Ref<LevelBase> currentLevel_;
    LevelInfo lastLevelInfo_;
    Trackable failScreenDelayTweenIdObject_;
    float levelStartTime_ = 0;
    bool isAllowRestart_ = false;
};

} // namespace game::level
