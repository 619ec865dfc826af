#pragma once

#include "game/ui/screens/ResultScreen.h"

namespace platform {
class Button;
}

namespace game::builder {
class BuilderManager;
class BuilderProgressController;
} // namespace game::builder

namespace game::ui {

/// The result of a common level: coins, and stars towards the next building.
class ResultScreenCommon final : public ResultScreen {
public:
    struct Setup {
        RewardSetup reward;
        Ref<Label> headerText;
        /// Both close the screen; the second shows instead of the first once a building is affordable.
        Ref<Button> continueButton;
        Ref<Button> mansionButton;
        Ref<builder::BuilderProgressController> builderProgressController;
    };

    explicit ResultScreenCommon(Setup setup) : ResultScreen(setup.reward), setup_(std::move(setup)) {}

    void Initialize(const UiItemCallback& initializeCallback) override;
    void Deinitialize(const UiItemCallback& deinitializeCallback) override;

private:
    int BaseReward() const override;
    void ForgetPaidPickups() override;
    void Close() override;

    void CheckButtonsActivity();
    void ContinueButton_OnClick() { CloseAfterClick(); }
    void BuilderManager_OnCurrencyCountChanged(builder::BuilderManager&) { CheckButtonsActivity(); }

    Setup setup_;
};

} // namespace game::ui
