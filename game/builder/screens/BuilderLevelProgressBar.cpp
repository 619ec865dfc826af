#include "game/builder/screens/BuilderLevelProgressBar.h"

#include "game/builder/BuilderManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/ui/widgets/Effects.h"
#include "platform/animation/Animator.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace game::builder {
namespace {

constexpr AnimatorKey FillingParameterId = "Filling";
constexpr AnimatorKey FullParameterId = "Full";
constexpr int kNothingShown = std::numeric_limits<int>::min();

} // namespace

void BuilderLevelProgressBar::Initialize()
{
    currentShowingLevel_ = kNothingShown;
    currentShowingProgress_ = kNothingShown;
    manager_ = Game().Builder();
    // A level-up of the last visit is not celebrated again.
    setup_.animator->SetBool(FullParameterId, false);
    UpdateProgress(true);
    manager_->OnCurrentProgressChanged.Subscribe(this,
                                                 &BuilderLevelProgressBar::BuilderManager_OnCurrentProgressChanged);
}

void BuilderLevelProgressBar::Deinitialize()
{
    if (!manager_)
        return;
    manager_->OnCurrentProgressChanged.UnsubscribeAll(this);
    Tweens::Complete(this);
    manager_ = nullptr;
}

void BuilderLevelProgressBar::UpdateProgress(bool forced)
{
    Tweens::Complete(this);
    if (!forced) {
        StartFilling();
        return;
    }
    setup_.slider->SetValue(CurrentNormalizedProgress());
    SetCurrentShowingLevel(CurrentLevel());
}

void BuilderLevelProgressBar::StartFilling()
{
    // Progress is announced before the level's need is taken off it.
    const bool isLevelUp = CurrentLevelProgress() >= TotalProgress();
    const float fill = isLevelUp ? 1 : CurrentNormalizedProgress();
    const int progress = isLevelUp ? ShowingTotalProgress() : CurrentLevelProgress();
    const auto showProgress = [this](int value) { SetCurrentShowingProgress(value); };

    // The wait is part of the sequence, so that completing a fill that has not begun still relabels the bar.
    Tweens::Sequence(this)
        .Wait(setup_.fillDelay)
        .Call([this] { setup_.animator->SetBool(FillingParameterId, true); })
        .Append(Tweens::Property(this, *setup_.slider, &Slider::Value, &Slider::SetValue, fill, setup_.fillDuration)
                    .Eased(setup_.fillEase))
        .Join(Tweens::Int(
                  this, [this] { return CurrentShowingProgress(); }, showProgress, progress, setup_.fillDuration)
                  .Eased(setup_.fillEase))
        .Unscaled()
        .OnComplete([this, isLevelUp] { FinishFilling(isLevelUp); });
}

void BuilderLevelProgressBar::FinishFilling(bool isLevelUp)
{
    setup_.animator->SetBool(FillingParameterId, false);
    setup_.animator->SetBool(FullParameterId, isLevelUp);
    if (isLevelUp) {
        ui::PlayEffectOn("VFX_GUI_ProgressBar_Slider", *setup_.sliderEffectsRoot);
        ui::PlayEffectOn("VFX_GUI_ProgressBar_Star", *setup_.levelStarEffectsRoot);
    }
    SetCurrentShowingLevel(CurrentLevel());
}

void BuilderLevelProgressBar::SetCurrentShowingLevel(int level)
{
    if (level == currentShowingLevel_)
        return;
    currentShowingLevel_ = level;
    setup_.levelNumberLabel->SetText(std::to_string(level));
    showingTotalProgress_ = TotalProgress();
    SetCurrentShowingProgress(CurrentLevelProgress());
    setup_.slider->SetValue(CurrentNormalizedProgress());
}

void BuilderLevelProgressBar::SetCurrentShowingProgress(int progress)
{
    currentShowingProgress_ = progress;
    setup_.levelProgressLabel->SetText(fmt::format("{0}/{1}", progress, showingTotalProgress_));
}

int BuilderLevelProgressBar::CurrentLevel() const
{
    return manager_->CurrentLevel();
}

int BuilderLevelProgressBar::CurrentLevelProgress() const
{
    return manager_->CurrentLevelProgress();
}

int BuilderLevelProgressBar::TotalProgress() const
{
    return manager_->TotalProgressForNextLevel();
}

float BuilderLevelProgressBar::CurrentNormalizedProgress() const
{
    return static_cast<float>(CurrentLevelProgress()) / static_cast<float>(TotalProgress());
}

} // namespace game::builder
