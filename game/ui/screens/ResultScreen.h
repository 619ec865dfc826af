#pragma once

#include "game/shell/feedback/SoundHandle.h"
#include "game/ui/UiBaseItem.h"

namespace platform {
class Label;
class RectTransform;
} // namespace platform

namespace game::rewards {
class CurrencyRewardSenderController;
}

namespace game::ui {

class ResultScreenAnimationEventsListener;

/// What the three result screens share: the music, and a coin reward that flies when the show clip says so.
/// A reward that has not flown when the screen closes is credited then.
class ResultScreen : public UiScreen {
public:
    static constexpr const char* HeaderTextFormat = "LEVEL {0}\n COMPLETED!";

    struct RewardSetup {
        Ref<Label> rewardLabel;
        /// Where the coins start.
        Ref<RectTransform> rewardIcon;
        Ref<rewards::CurrencyRewardSenderController> currencyController;
        Ref<ResultScreenAnimationEventsListener> animationEventsListener;
    };

    void Initialize(const UiItemCallback& initializeCallback) override;
    void Deinitialize(const UiItemCallback& deinitializeCallback) override;

protected:
    /// For each treasure and each gold bar.
    static constexpr int kCoinsPerPickup = 10;

    explicit ResultScreen(RewardSetup setup) : rewardSetup_(std::move(setup)) {}

    virtual int BaseReward() const = 0;
    /// Clears the counts of the pickups that the reward has paid for.
    virtual void ForgetPaidPickups() {}
    /// Names the level that was just won.
    static std::string HeaderText();
    static std::string RewardText(int coins);
    rewards::CurrencyRewardSenderController& CurrencyController() const { return *rewardSetup_.currencyController; }
    /// The click sound, the interstitial, and then `Close`.
    void CloseAfterClick();
    virtual void Close();

private:
    void OnShow() override;
    void OnHide() override;
    void OnApplicationQuit() override { CreditUnpaidReward(); }
    /// Also at a quit: the pickups are paid then, and must not be paid again at the next result.
    void CreditUnpaidReward();
    void ResultScreenAnimationEventsListener_OnShowCurrencyCounters();

    RewardSetup rewardSetup_;
    int reward_ = 0;
    SoundHandle finalDanceWrapper_;
    SoundHandle winWrapper_;
};

} // namespace game::ui
