#pragma once

#include "game/ui/screens/ResultScreen.h"
#include "game/ui/widgets/buttons/RewardedVideoButton.h"

namespace game::ui {

/// The result of a bonus level. The gold bars are paid only through the boost, which costs a video.
class ResultScreenBonus final : public ResultScreen {
public:
    struct Setup {
        RewardSetup reward;
        Ref<RewardedVideoButton> boostButton;
        Ref<Label> boostButtonLabel;
        Ref<RectTransform> boostButtonRewardIcon;
        Ref<Button> skipButton;
    };

    explicit ResultScreenBonus(Setup setup) : ResultScreen(setup.reward), setup_(std::move(setup)) {}

    void Initialize(const UiItemCallback& initializeCallback) override;
    void Deinitialize(const UiItemCallback& deinitializeCallback) override;

private:
    int BaseReward() const override;
    /// Gold bars are paid only through the boost, so a player who leaves without it forfeits them.
    void ForgetPaidPickups() override;
    void Close() override;

    void EnableButtons() { SetButtonsInteractable(true); }
    void DisableButtons() { SetButtonsInteractable(false); }
    void SetButtonsInteractable(bool isEnabled);
    void SkipButton_OnClick() { CloseAfterClick(); }
    void BoostButton_OnRewardedVideoButtonShow(RewardedVideoButton::AdActionResultType result);

    Setup setup_;
    int boostReward_ = 0;
};

} // namespace game::ui
