#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace platform {
class Animator;
class Label;
class Slider;
} // namespace platform

namespace game::builder {

class BuilderManager;

/// Shows the builder level and the progress towards the next. It fills as progress is made, and celebrates a level-up.
class BuilderLevelProgressBar final : public Component {
public:
    struct Setup {
        /// Is told the bools "Filling" and "Full".
        Ref<Animator> animator;
        Ref<Slider> slider;
        float fillDelay = 0;
        float fillDuration = 0;
        Ease fillEase = Ease::OutQuad;
        Ref<Transform> sliderEffectsRoot;
        Ref<Transform> levelStarEffectsRoot;
        Ref<Label> levelNumberLabel;
        Ref<Label> levelProgressLabel;
    };

    explicit BuilderLevelProgressBar(Setup setup) : setup_(std::move(setup)) {}

    void Initialize();
    /// Ends a fill at once; nothing of it runs later.
    void Deinitialize();
    /// Ends the last fill and starts the next, or with `forced` shows the present state at once.
    void UpdateProgress(bool forced);

    int CurrentLevel() const;
    int CurrentLevelProgress() const;
    int TotalProgress() const;
    float CurrentNormalizedProgress() const;

    /// What the labels say, which trails the saved state while the bar fills.
    int CurrentShowingLevel() const { return currentShowingLevel_; }
    int CurrentShowingProgress() const { return currentShowingProgress_; }
    int ShowingTotalProgress() const { return showingTotalProgress_; }

private:
    void SetCurrentShowingLevel(int level);
    void SetCurrentShowingProgress(int progress);
    void StartFilling();
    void RunFilling();
    void CompleteFilling();
    void FinishFilling(bool isLevelUp);
    void BuilderManager_OnCurrentProgressChanged(BuilderManager&) { UpdateProgress(false); }

    /// Where the fill that is waiting or running goes.
    struct Fill {
        float value = 0;
        int progress = 0;
        bool isLevelUp = false;
    };

    Setup setup_;
    Ref<BuilderManager> manager_;
    std::optional<Fill> fill_;
    int currentShowingLevel_ = 0;
    int currentShowingProgress_ = 0;
    int showingTotalProgress_ = 0;
};

} // namespace game::builder
