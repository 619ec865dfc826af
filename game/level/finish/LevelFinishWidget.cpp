/*
 * Lights stars as the count of escaped characters changes and tells listeners when the last one
 * has appeared. Each star that starts raises a counter and each that completes lowers it; reaching
 * zero raises the event. Hiding the widget silences the stars but does not stop them, so the
 * counter still runs down.
 */
#include "game/level/finish/LevelFinishWidget.h"

#include "game/level/LevelBase.h"
#include "game/level/LevelsOrderManager.h"
#include "game/level/finish/LevelFinishStar.h"
#include "game/shell/feedback/SoundsKeys.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace game::level {
namespace {

// One sound for each star index; at() throws for an index beyond the third.
constexpr std::array kStarSounds{SoundsKeys::Star01, SoundsKeys::Star02, SoundsKeys::Star03};

} // namespace

void LevelFinishWidget::OnEnable()
{
    LevelBase::OnCharactersCountChanged.Subscribe(this, &LevelFinishWidget::Level_OnCharactersCountChanged);
}

void LevelFinishWidget::OnStart()
{
    for (const auto& star : setup_.stars)
        star->Hide();
    // In other categories the widget stays subscribed and its stars still light, but unseen and
    // unheard.
    if (Game().LevelsOrder()->OrderedLevelCategory() != LevelCategoryType::Common)
        Hide(true);
}

void LevelFinishWidget::OnDisable()
{
    LevelBase::OnCharactersCountChanged.UnsubscribeAll(this);
}

bool LevelFinishWidget::TryShowStar(int index, float showDelay)
{
    LevelFinishStar& star = *setup_.stars.at(index);
    if (star.IsVisible())
        return false;

    const auto onShown = [this, index](LevelFinishStar&) {
        // Read when the star completes, so hiding the widget meanwhile mutes it.
        if (!isHidden_)
            Game().Sounds()->Play(kStarSounds.at(index));
        if (--showingStarsCount_ == 0)
            OnStarsShowingCompleted.Raise();
    };
    // Counted before the show starts, so that its completion always finds itself included.
    ++showingStarsCount_;
    star.Show(showDelay, setup_.showDuration, setup_.showCurve, {this, onShown});
    return true;
}

void LevelFinishWidget::Hide(bool immediately, Callback<> onComplete)
{
    if (std::exchange(isHidden_, true))
        return;

    for (const auto& star : setup_.stars)
        star->SetIsHidden(true);
    // Stops this widget's own tweens only; the stars run theirs under themselves.
    Tweens::Kill(this);
    if (immediately) {
        GetTransform().SetLocalScale(Vec3(0));
        return;
    }
    Tweens::Scale(this, GetTransform(), 0, setup_.hideDuration)
        .Delayed(setup_.hideDelay)
        .Eased(setup_.hideCurve)
        .OnComplete(onComplete);
}

void LevelFinishWidget::Level_OnCharactersCountChanged(LevelBase& level)
{
    const int finished = level.FinishedCharactersCount();
    const bool isEveryoneOut = finished >= level.TotalCharactersCount();
    // One escape earns the first star, two the second, all the third. With a single character, its
    // escape earns all three; with two characters, the second escape earns the last two.
    const std::array isEarned{finished >= 1, finished >= 2 || isEveryoneOut, isEveryoneOut};

    float delay = 0;
    for (int index = 0; index < std::ssize(isEarned); ++index)
        if (isEarned[index] && TryShowStar(index, delay))
            delay += setup_.delayBetweenStars;
}

} // namespace game::level
