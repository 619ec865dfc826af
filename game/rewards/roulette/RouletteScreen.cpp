/*
 * Runs the wheel from opening to the granting of a prize. `SetReward` lays the controller's saved
 * pack out on the segments. A free click or a watched video leads to `Spin`, which draws the prize
 * first and then starts a turn towards its segment. At the end of the turn `FinishSpin` brings the
 * buttons back and has `OnShouldApplyReward` grant the prize. Meanwhile `isSpinning_` blocks
 * closing and a new layout, and `prizeOnItsWay_` keeps the prize from being lost if the turn is
 * cut short.
 */
#include "game/rewards/roulette/RouletteScreen.h"

#include "framework/core/debug/CustomDebug.h"
#include "framework/core/scheduling/Scheduler.h"
#include "game/rewards/NewItemPopup.h"
#include "game/rewards/ProposalManager.h"
#include "game/rewards/roulette/SpinRouletteController.h"
#include "game/shell/ads/AdShowingPlacements.h"
#include "game/shell/feedback/TapticManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GameStatistics.h"
#include "game/ui/UiManager.h"
#include "game/ui/widgets/Effects.h"
#include "game/ui/widgets/buttons/RewardedVideoButton.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace game::rewards {

using framework::advertising::AdActionResultType;

void RouletteScreen::Initialize(const ui::UiItemCallback& initializeCallback)
{
    UiScreen::Initialize(initializeCallback);
    Updater::Instance().Register(this);
    // `Deinitialize` leaves the flag as it is, so a screen used again after a cut turn gets its
    // close button back here.
    SetIsSpinning(false);
    RefreshSpinButtons();
    setup_.closeButton->OnClick.Subscribe(this, &RouletteScreen::CloseButton_OnClicked);
    setup_.rewardedVideoButton->Initialize(AdShowingPlacements::Roulette);
    setup_.rewardedVideoButton->OnRewardedVideoButtonShow.Subscribe(
        this, &RouletteScreen::RewardedVideoButton_OnRewardedVideoButtonShow);
    setup_.freeSpinButton->OnClick.Subscribe(this, &RouletteScreen::FreeSpinButton_OnClicked);
    Controller().OnRefreshed.Subscribe(this, &RouletteScreen::Controller_OnRefreshed);
    // The pack may have been dealt while this screen was not listening, so it is read from the
    // save and not awaited from `OnRefreshed`.
    SetReward(Controller().LastRewardData());
}

void RouletteScreen::Deinitialize(const ui::UiItemCallback& deinitializeCallback)
{
    UiScreen::Deinitialize(deinitializeCallback);
    Tweens::Kill(this);
    Tweens::Kill(&shakeId_);
    // A turn cut short here does not hand over its prize at its end, so whatever is still held is
    // given now.
    prizeOnItsWay_.GiveAll();
    currentReward_.clear();
    lastWinElement_ = nullptr;
    for (SpineRouletteElement* element : setup_.elements)
        element->Deinitialize();
    Updater::Instance().Unregister(this);
    setup_.closeButton->OnClick.UnsubscribeAll(this);
    setup_.rewardedVideoButton->OnRewardedVideoButtonShow.UnsubscribeAll(this);
    setup_.freeSpinButton->OnClick.UnsubscribeAll(this);
    Controller().OnRefreshed.UnsubscribeAll(this);
}

void RouletteScreen::CustomUpdate(float)
{
    setup_.timeForNextRefreshText->SetText(Controller().UiTimeForNextRefresh());
}

SpinRouletteController& RouletteScreen::Controller()
{
    return Game().Proposal()->GetSpinRouletteController();
}

void RouletteScreen::OnShow()
{
    UiScreen::OnShow();
    idleShineEffect_.Hold(ui::PlayKeptEffect("VFX_GUIRouletteUnderShine", setup_.idleShineEffectAnchor));
    idleShineFrameEffect_.Hold(ui::PlayKeptEffect("VFX_GUIRouletteUnderShineFrame", setup_.idleShineFrameEffectAnchor));
    Game().Sounds()->Play(SoundsKeys::ShopEnter);
    GameStats().SetIsRouletteScreenShownInCurrentSession(true);
}

void RouletteScreen::OnHide()
{
    UiScreen::OnHide();
    idleShineEffect_.Release();
    idleShineFrameEffect_.Release();
    // Started by a spin and not by `OnShow`, but released here too in case it is still playing.
    idleSpinEffect_.Release();
}

void RouletteScreen::SetReward(RewardPack currentReward)
{
    // One prize a segment: a short pack leaves the last ones empty, and what has no segment cannot be won.
    currentReward_ = std::move(currentReward);
    // With eight segments, a pack of six gets two nulls at the end, and a pack of ten loses its
    // last two prizes. `SetupReward` is therefore also called with null.
    currentReward_.resize(setup_.elements.size());
    for (size_t i = 0; i < currentReward_.size(); ++i)
        setup_.elements[i]->SetupReward(currentReward_[i]);
    RefreshVisual();
}

void RouletteScreen::RefreshVisual()
{
    for (int i = 0; i < std::ssize(setup_.elements); ++i) {
        setup_.elements[i]->RefreshVisual();
        // The colour goes by the segment's place in `elements`, the same index that
        // `AngleForSegment` takes.
        setup_.elements[i]->SetBackColor(Controller().FindSegmentColor(i));
    }
}

void RouletteScreen::RefreshSpinButtons()
{
    // Exactly one of the two buttons is active after this call. The choice comes from the saved
    // flag, so the flag must be up to date before the call.
    const bool isFree = Controller().IsRouletteRefreshed();
    setup_.rewardedVideoButton->GetObject().SetActive(!isFree);
    setup_.freeSpinButton->GetObject().SetActive(isFree);
}

void RouletteScreen::HideSpinButtons()
{
    setup_.rewardedVideoButton->GetObject().SetActive(false);
    setup_.freeSpinButton->GetObject().SetActive(false);
}

void RouletteScreen::SetIsSpinning(bool isSpinning)
{
    isSpinning_ = isSpinning;
    // Leaving would spend the spin with no prize.
    setup_.closeButton->SetInteractable(!isSpinning);
}

// The outcome is settled before the wheel moves; the animation has no say in it. `callback` runs
// after `FinishSpin`, when the prize has been handled and the buttons are back.
void RouletteScreen::Spin(Callback<> callback)
{
    SetIsSpinning(true);
    HideSpinButtons();
    // Must come before `lastWinElement_` is overwritten below, or the old winner's effect could no
    // longer be reached.
    if (lastWinElement_)
        lastWinElement_->HideWinEffect();
    spinSound_ = Game().Sounds()->Play(SoundsKeys::Wheel_start);
    Game().Sounds()->Play(SoundsKeys::Wheel_win_flying_collect);
    PlaySpinEffect();

    const SpinRouletteSettings& settings = Controller().Settings();
    // Availability is asked again at the spin, since a skin on the wheel may have been unlocked
    // after the pack was dealt.
    const RewardDataPtr prize = settings.GetRandomSpinReward(settings.SelectAvailableRewardData(currentReward_));
    // The search compares pointers, so the draw has to return the very record held in
    // `currentReward_`, not a copy. Its place there is also its segment's index.
    const int index = prize ? static_cast<int>(std::ranges::find(currentReward_, prize) - currentReward_.begin()) : -1;
    lastWinElement_ = prize ? setup_.elements[index].Get() : nullptr;
    // The prize is the player's from now; the wheel only shows where it lies.
    const ContentRewardPtr reward = prize ? prize->ContentReward() : nullptr;
    prizeOnItsWay_.Hold(reward);

    const SpinRouletteSettings::Wheel& wheel = settings.GetWheel();
    for (const level::CameraShakeSettings::Shake& shake : wheel.shakesSettings)
        Scheduler::Instance().CallMethodWithDelay(
            this, [this, shake] { StartShake(shake); }, shake.delay);
    // The angle includes the full extra rounds, hence `Beyond360`. With no prize the index is -1
    // and the wheel still turns, so `FinishSpin` runs and unlocks the screen.
    const Vec3 angles{0, 0, Controller().AngleForSegment(index)};
    Tweens::RotateLocal(this, *setup_.rotateTransform, angles, wheel.rotateDuration, Turn::Beyond360)
        .Eased(wheel.spinCurve)
        .OnComplete([this, prize, reward, callback] {
            FinishSpin(prize, reward);
            callback();
        });
}

void RouletteScreen::PlaySpinEffect()
{
    idleSpinEffect_.Hold(ui::PlayKeptEffect("VFX_GUIRouletteSpinning", setup_.idleSpinEffectAnchor));
    // Hidden at first, so that the effect does not flash at full strength before the appear
    // animation takes over.
    idleSpinEffect_.SetAlpha(0);
    const auto setAlpha = [this](float alpha) { idleSpinEffect_.SetAlpha(alpha); };
    // Both animations are started here and drive the same alpha, so their timings have to be tuned
    // together. The end of the fade also stops the effect.
    setup_.idleSpinEffectAppearAnimation.Play(setAlpha, this);
    setup_.idleSpinEffectFadeAnimation.Play(setAlpha, this, {&idleSpinEffect_, &HeldEffect::Stop});
}

void RouletteScreen::FinishSpin(const RewardDataPtr& prize, const ContentRewardPtr& reward)
{
    // Cleared first, so that a refresh arriving from here on is no longer ignored.
    SetIsSpinning(false);
    Game().Taptic()->Play(TapticType::SpinCompleted);
    Game().Sounds()->Play(SoundsKeys::Wheel_sector_win);
    StopShake();
    if (prize) {
        lastWinElement_->ShowWinEffect();
        OnShouldApplyReward(*prize, reward);
        Game().Sounds()->Play(SoundsKeys::Wheel_win_flying_collect);
    } else {
        CustomDebug::LogError("Roulette reward is null!");
    }
    RefreshVisual();
    // A refresh during the turn was skipped by `Controller_OnRefreshed`, but it did set the saved
    // flag, so the free button appears now.
    RefreshSpinButtons();
}

void RouletteScreen::OnShouldApplyReward(const RewardData& receivedRewardData, const ContentRewardPtr& reward)
{
    // A prize that is no longer held has been dealt with elsewhere, and going on would grant it
    // twice.
    if (!prizeOnItsWay_.Release(reward))
        return;
    // Coins get no popup. A skin or a car is presented and then given at once, without waiting for
    // the popup to close.
    if (receivedRewardData.Type() != RewardType::Currency)
        ShowNewItem(reward);
    reward->Give();
}

void RouletteScreen::ShowNewItem(ContentRewardPtr reward)
{
    NewItemPopup::Present(std::move(reward));
}

void RouletteScreen::StartShake(const level::CameraShakeSettings::Shake& settings, Callback<> callback)
{
    const ShakeSetup shake{.duration = settings.duration,
                           .strength = settings.strength,
                           .vibrato = settings.vibrato,
                           .randomness = settings.randomness,
                           .snapsToWholeUnits = true,
                           .fadesOut = settings.isFadeOut};
    // The shake has an id of its own, so that it can be ended without touching the turn.
    Tweens::Shake(this, *setup_.shakeTransform, shake).WithId(&shakeId_).OnComplete(std::move(callback));
}

void RouletteScreen::StopShake()
{
    // Completed rather than dropped midway, which could leave the wheel off its place.
    Tweens::Complete(&shakeId_);
}

void RouletteScreen::Controller_OnRefreshed()
{
    // A turning wheel keeps the prizes it was spun for.
    if (isSpinning_)
        return;
    // The segment is about to bear another prize, so its win effect goes and the pointer is
    // cleared with it.
    if (lastWinElement_)
        std::exchange(lastWinElement_, nullptr)->HideWinEffect();
    SetReward(Controller().LastRewardData());
    RefreshSpinButtons();
}

void RouletteScreen::CloseButton_OnClicked()
{
    // The sound may last longer than the turn, and closing is possible as soon as the turn ends.
    Game().Sounds()->Stop(spinSound_);
    AfterInterstitial(AdShowingPlacements::RouletteClose, [] { ui::Ui().ScreenManager().HideCurrent(); });
}

void RouletteScreen::FreeSpinButton_OnClicked()
{
    Spin();
    // Cleared as soon as the turn has begun and not at its end. Quitting in mid-turn gives the
    // held prize, so a flag still set would leave the player a second free spin.
    Controller().SetIsRouletteRefreshed(false);
}

void RouletteScreen::RewardedVideoButton_OnRewardedVideoButtonShow(AdActionResultType result)
{
    // The result arrives some time after the click. A second turn over a running one would
    // overwrite `lastWinElement_` and the prize's segment, so it is not started.
    if (result == AdActionResultType::Success && !isSpinning_)
        Spin();
}

} // namespace game::rewards
