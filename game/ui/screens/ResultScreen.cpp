/*
 * Shows a coin reward and pays it out once, by one of two routes. Initialize takes the amount from
 * the derived screen; the animation event then sends it flying through the currency controller, or
 * closing or quitting credits it directly. Both routes swap the amount for 0, so whichever comes
 * second pays nothing.
 */
#include "game/ui/screens/ResultScreen.h"

#include "game/rewards/currency/CurrencyRewardSenderController.h"
#include "game/shell/ads/AdShowingPlacements.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GameStatistics.h"
#include "game/ui/UiManager.h"
#include "game/ui/screens/ResultScreenAnimationEventsListener.h"
#include "platform/ui/Label.h"

namespace game::ui {

void ResultScreen::Initialize(const UiItemCallback& initializeCallback)
{
    UiScreen::Initialize(initializeCallback);
    reward_ = BaseReward();
    rewardSetup_.rewardLabel->SetText(RewardText(reward_));
    CurrencyController().Initialize();
    rewardSetup_.animationEventsListener->OnShowCurrencyCounters.Subscribe(
        this, &ResultScreen::ResultScreenAnimationEventsListener_OnShowCurrencyCounters);
}

void ResultScreen::Deinitialize(const UiItemCallback& deinitializeCallback)
{
    rewardSetup_.animationEventsListener->OnShowCurrencyCounters.UnsubscribeAll(this);
    CurrencyController().Deinitialize();
    // Comes after the unsubscribing, so the animation event can no longer claim the reward.
    CreditUnpaidReward();
    UiScreen::Deinitialize(deinitializeCallback);
}

void ResultScreen::CreditUnpaidReward()
{
    // Adds 0 if the coins have already flown. The pickups are still forgotten below, since the
    // reward has covered them either way.
    GameStats().AddSoftCurrency(std::exchange(reward_, 0), false);
    ForgetPaidPickups();
}

void ResultScreen::OnShow()
{
    UiScreen::OnShow();
    finalDanceWrapper_ = Game().Sounds()->Play(SoundsKeys::music_final_dance);
    winWrapper_ = Game().Sounds()->Play(SoundsKeys::win_final_popup);
}

void ResultScreen::OnHide()
{
    UiScreen::OnHide();
    // The handle is emptied as it is passed on, so no stale one is kept.
    Game().Sounds()->Stop(std::exchange(finalDanceWrapper_, nullptr));
    Game().Sounds()->Stop(std::exchange(winWrapper_, nullptr));
}

void ResultScreen::ResultScreenAnimationEventsListener_OnShowCurrencyCounters()
{
    CurrencyController().AddCurrency(*rewardSetup_.rewardIcon, std::exchange(reward_, 0));
}

std::string ResultScreen::HeaderText()
{
    // The current level has already moved on: when it is 8, the header names level 7.
    return fmt::format(HeaderTextFormat, GameStats().CurrentLevel() - 1);
}

std::string ResultScreen::RewardText(int coins)
{
    return fmt::format("+{0}", coins);
}

void ResultScreen::CloseAfterClick()
{
    UiManager::PlayUiClickSound(true);
    AfterInterstitial(AdShowingPlacements::CompleteScreen, {this, &ResultScreen::Close});
}

void ResultScreen::Close()
{
    Ui().ScreenManager().HideCurrent();
}

} // namespace game::ui
