/*
 * Shows the builder level, its progress as text and a slider, and animates changes. UpdateProgress
 * either writes the values at once or stores a Fill, which waits for a delay and then runs as a
 * tween. The stored Fill marks an unfinished animation: CompleteFilling uses it to bring the bar
 * to its end state, and FinishFilling clears it. The level, progress and total on display are kept
 * apart from the manager's, because the manager may already be ahead while the bar still fills.
 */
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
// Equals no real level, so the first SetCurrentShowingLevel after Initialize does not return early
// and writes every label.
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
    // Null before Initialize and after an earlier Deinitialize.
    if (!manager_)
        return;
    manager_->OnCurrentProgressChanged.UnsubscribeAll(this);
    // Needs the manager, since finishing a fill reads the level from it, so the pointer is cleared
    // only afterwards.
    CompleteFilling();
    manager_ = nullptr;
}

void BuilderLevelProgressBar::UpdateProgress(bool forced)
{
    // Ends the previous fill first, so a new one starts from settled values and there is never
    // more than one Fill.
    CompleteFilling();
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
    // On a level-up the bar stops at the old level's total. With 12 reached of 10, it fills to 1
    // and "10/10"; the remainder appears when the new level is shown.
    fill_ = Fill{.value = isLevelUp ? 1 : CurrentNormalizedProgress(),
                 .progress = isLevelUp ? ShowingTotalProgress() : CurrentLevelProgress(),
                 .isLevelUp = isLevelUp};
    // The wait is in real time, so that it ends while the game stands still; the fill itself is not.
    Tweens::After(this, setup_.fillDelay, {this, &BuilderLevelProgressBar::RunFilling});
}

void BuilderLevelProgressBar::RunFilling()
{
    // Copied, because FinishFilling resets the member while the completion callback still needs
    // the level-up flag.
    const Fill fill = *fill_;
    const auto showProgress = [this](int value) { SetCurrentShowingProgress(value); };
    setup_.animator->SetBool(FillingParameterId, true);
    // Slider and number run side by side with the same duration and easing, so that they stay in
    // step.
    Tweens::Sequence(this)
        .Append(
            Tweens::Property(this, *setup_.slider, &Slider::Value, &Slider::SetValue, fill.value, setup_.fillDuration)
                .Eased(setup_.fillEase))
        .Join(Tweens::Int(
                  this, [this] { return CurrentShowingProgress(); }, showProgress, fill.progress, setup_.fillDuration)
                  .Eased(setup_.fillEase))
        .OnComplete([this, fill] { FinishFilling(fill.isLevelUp); });
}

void BuilderLevelProgressBar::CompleteFilling()
{
    // A running fill jumps to its end; one still waiting is dropped with its wait, and ends here.
    Tweens::Complete(this);
    // A fill that was running has already cleared this through its completion callback, which
    // keeps the ending and its effects from playing twice.
    if (!fill_)
        return;
    const Fill fill = *fill_;
    setup_.slider->SetValue(fill.value);
    SetCurrentShowingProgress(fill.progress);
    FinishFilling(fill.isLevelUp);
}

void BuilderLevelProgressBar::FinishFilling(bool isLevelUp)
{
    fill_.reset();
    setup_.animator->SetBool(FillingParameterId, false);
    setup_.animator->SetBool(FullParameterId, isLevelUp);
    if (isLevelUp) {
        ui::PlayEffectOn("VFX_GUI_ProgressBar_Slider", *setup_.sliderEffectsRoot);
        ui::PlayEffectOn("VFX_GUI_ProgressBar_Star", *setup_.levelStarEffectsRoot);
    }
    // After a level-up this swaps in the new level's number, total and progress, and the slider
    // drops back from 1. On an unchanged level it does nothing.
    SetCurrentShowingLevel(CurrentLevel());
}

void BuilderLevelProgressBar::SetCurrentShowingLevel(int level)
{
    if (level == currentShowingLevel_)
        return;
    currentShowingLevel_ = level;
    setup_.levelNumberLabel->SetText(std::to_string(level));
    // Set before the progress, whose label prints this total.
    showingTotalProgress_ = TotalProgress();
    SetCurrentShowingProgress(CurrentLevelProgress());
    setup_.slider->SetValue(CurrentNormalizedProgress());
}

void BuilderLevelProgressBar::SetCurrentShowingProgress(int progress)
{
    currentShowingProgress_ = progress;
    // Uses the total of the level on display, not the manager's, so the text does not switch to
    // the next level's total during a fill.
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
    // The casts prevent integer division, which would turn 3 of 10 into 0 instead of 0.3.
    return static_cast<float>(CurrentLevelProgress()) / static_cast<float>(TotalProgress());
}

} // namespace game::builder
