#pragma once

#include "game/builder/screens/BuilderLevelProgressBar.h"
#include "game/builder/screens/BuilderSkinButtons.h"
#include "game/rewards/currency/CurrencyRewardSenderController.h"
#include "game/shell/feedback/SoundHandle.h"
#include "game/ui/UiBaseItem.h"
#include "game/ui/widgets/buttons/RewardedVideoButton.h"

namespace game::builder {

/// Lets the player choose a skin for the next building and build it. One building is built a visit.
class BuilderScreen final : public ui::UiScreen {
public:
    struct Setup {
        Ref<BuilderSkinButtonsController> buttonsController;
        Ref<Button> buildButton;
        Ref<ui::RewardedVideoButton> rewardedBuildButton;
        Ref<Button> continueButton;
        /// Stands in for the continue button while a gift chest is waiting.
        Ref<Button> rewardButton;
        Ref<SceneObject> prompt;
        Ref<BuilderLevelProgressBar> levelProgressBar;
        Ref<rewards::CurrencyRewardSenderController> currencySenderController;
    };

    /// With the skin's index, and whether it is the premium one.
    static inline Event<int, bool> OnSkinChosen;

    explicit BuilderScreen(Setup setup) : setup_(std::move(setup)) {}

    void Initialize(const ui::UiItemCallback& initializeCallback) override;
    void Deinitialize(const ui::UiItemCallback& deinitializeCallback) override;

private:
    void OnShow() override;
    void OnHide() override;

    void BuildAction(bool isPremium);
    void Close();
    void HideChoice();

    void CharactersController_OnAllCharactersSpawned();
    void ButtonsController_OnButtonClicked(int index, bool isPremium);
    void BuildButton_OnClick() { BuildAction(false); }
    void RewardedBuildButton_OnRewardedVideoButtonShow(ui::RewardedVideoButton::AdActionResultType result);
    void ConstructorCameraController_OnLookedAtBuilding(Vec2 screenPosition);

    Setup setup_;
    SoundHandle skinButtonWrapper_;
    SoundHandle musicWrapper_;
    bool hasBuilt_ = false;
};

} // namespace game::builder
