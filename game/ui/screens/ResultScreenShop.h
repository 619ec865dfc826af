/*
 * Declares the result screen of a shop level, which adds a header and a continue button to the
 * shared result screen.
 */
#pragma once

#include "game/ui/screens/ResultScreen.h"

namespace platform {
class Button;
}

namespace game::ui {

/// The result of a shop level.
class ResultScreenShop final : public ResultScreen {
public:
    struct Setup {
        RewardSetup reward;
        Ref<Label> headerText;
        Ref<Button> continueButton;
    };

    // The base is initialised before the member, so the reward is read before the setup is moved
    // from.
    explicit ResultScreenShop(Setup setup) : ResultScreen(setup.reward), setup_(std::move(setup)) {}

    void Initialize(const UiItemCallback& initializeCallback) override;
    void Deinitialize(const UiItemCallback& deinitializeCallback) override;

private:
    int BaseReward() const override;
    void ContinueButton_OnClick() { CloseAfterClick(); }

    Setup setup_;
};

} // namespace game::ui
