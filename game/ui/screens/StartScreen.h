/*
 * Declares the main menu screen. Its scene parts arrive through Setup, and the base class's
 * lifecycle calls are overridden to switch content, touches and the banner lock at their own
 * moments.
 */
#pragma once

#include "game/rewards/shop/ProductsType.h"
#include "game/ui/UiBaseItem.h"

namespace platform {
class Button;
class Label;
} // namespace platform

namespace game::builder {
class LocationsProgressWidget;
}

namespace game::level {
class LevelBase;
struct TouchInfo;
} // namespace game::level

namespace game::rewards {
class CurrencyCounter;
}

namespace game::ui {

class LevelCounter;

/// The main menu, over a level that waits to be played. The first touch on the level starts it.
class StartScreen final : public UiScreen {
public:
    struct Setup {
        Ref<rewards::CurrencyCounter> currencyCounter;
        // CheckContentVisibility keeps this inactive on every level.
        Ref<LevelCounter> levelCounter;
        // An alternative to the shop root below: one of them is active at a time.
        Ref<SceneObject> commonTutorialRoot;
        Ref<SceneObject> shopTutorialRoot;
        Ref<builder::LocationsProgressWidget> progressWidget;
        Ref<SceneObject> navigationButtonsRoot;
        Ref<Button> skinsCollectionButton;
        Ref<Button> rouletteButton;
        // Names the level that the player must have passed before the roulette button works.
        Ref<Label> rouletteButtonUnlockLevelLabel;
        Ref<Button> builderButton;
        Ref<Button> settingsButton;
    };

    explicit StartScreen(Setup setup) : setup_(std::move(setup)) {}

    void Initialize(const UiItemCallback& initializeCallback) override;
    void Deinitialize(const UiItemCallback& deinitializeCallback) override;

private:
    // Touches follow OnShow and OnHide, while the banner lock waits for OnHidden.
    void OnShow() override;
    void OnHide() override;
    void OnHidden() override;

    void CheckContentVisibility();
    void CheckTutorialsVisibility();
    void CheckRouletteButton();
    // This and ShowRoulette both leave the start screen and arrange for it to come back.
    void ShowCollectionScreen(rewards::ProductsType productsType);
    void ShowRoulette();

    void SettingsButton_OnClick();
    void SkinsCollectionButton_OnClicked();
    void RouletteButton_OnClicked();
    void BuilderButton_OnClicked();
    void TouchManager_OnTouchBegan(int fingerId, const level::TouchInfo& currentTouchInfo);
    void LevelManager_OnLevelDestroying(level::LevelBase& level);

    Setup setup_;
};

} // namespace game::ui
