/*
 * Fixes the boosted sum of a bonus level at setup, then waits for a rewarded video or the skip
 * button. A successful video disables both buttons and sends the sum to the currency controller,
 * whose callback closes the screen; skipping closes it without adding the boost. Both pickup
 * counters are zeroed on closing, so the sums have to be worked out before that.
 */
#include "game/ui/screens/ResultScreenBonus.h"

#include "game/rewards/currency/CurrencyRewardSenderController.h"
#include "game/shell/ads/AdShowingPlacements.h"
#include "game/shell/state/GameStatistics.h"
#include "game/shell/tuning/GameConfig.h"
#include "platform/ui/Label.h"

namespace game::ui {

void ResultScreenBonus::Initialize(const UiItemCallback& initializeCallback)
{
    ResultScreen::Initialize(initializeCallback);
    // BaseReward already counts the treasures: with three of them and two gold bars the sum is the
    // level reward plus five times kCoinsPerPickup.
    boostReward_ = BaseReward() + kCoinsPerPickup * GameStats().CollectedGoldBarsOnCurrentLevel();
    setup_.boostButtonLabel->SetText(RewardText(boostReward_));
    setup_.boostButton->Initialize(AdShowingPlacements::CompleteBonusScreen);
    setup_.boostButton->OnRewardedVideoButtonShow.Subscribe(this,
                                                            &ResultScreenBonus::BoostButton_OnRewardedVideoButtonShow);
    setup_.skipButton->OnClick.Subscribe(this, &ResultScreenBonus::SkipButton_OnClick);
    EnableButtons();
}

void ResultScreenBonus::Deinitialize(const UiItemCallback& deinitializeCallback)
{
    setup_.boostButton->OnRewardedVideoButtonShow.UnsubscribeAll(this);
    setup_.skipButton->OnClick.UnsubscribeAll(this);
    ResultScreen::Deinitialize(deinitializeCallback);
}

int ResultScreenBonus::BaseReward() const
{
    return GameConfig::Instance().GetLevelReward(level::LevelCategoryType::Bonus) +
           kCoinsPerPickup * GameStats().CollectedTreasuresOnCurrentLevel();
}

void ResultScreenBonus::ForgetPaidPickups()
{
    GameStats().SetCollectedTreasuresOnCurrentLevel(0);
    GameStats().SetCollectedGoldBarsOnCurrentLevel(0);
}

void ResultScreenBonus::Close()
{
    ForgetPaidPickups();
    ResultScreen::Close();
}

void ResultScreenBonus::SetButtonsInteractable(bool isEnabled)
{
    setup_.boostButton->GetButton().SetInteractable(isEnabled);
    setup_.skipButton->SetInteractable(isEnabled);
}

void ResultScreenBonus::BoostButton_OnRewardedVideoButtonShow(RewardedVideoButton::AdActionResultType result)
{
    if (result != RewardedVideoButton::AdActionResultType::Success)
        return;
    DisableButtons();
    // The exchange leaves zero behind, so a second successful result would have nothing more to
    // add.
    CurrencyController().AddCurrency(*setup_.boostButtonRewardIcon, std::exchange(boostReward_, 0),
                                     {this, &ResultScreenBonus::Close});
}

} // namespace game::ui
