/*
 * Runs the main menu over a waiting level: it fits the content to the player's progress, opens
 * other screens and starts play on a touch. The gallery, the roulette and the settings open
 * through an interstitial step, and the first two bring the start screen back once they are
 * hidden. Clicks are listened to from Initialize to Deinitialize, touches on the level only
 * between showing and hiding. The banner lock taken in Initialize is released when the screen has
 * been hidden.
 */
#include "game/ui/screens/StartScreen.h"

#include "framework/advertising/AdvertisingManager.h"
#include "game/builder/LocationsProgressWidget.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelsOrderManager.h"
#include "game/level/input/TouchManager.h"
#include "game/rewards/currency/CurrencyCounter.h"
#include "game/rewards/gallery/CollectionScreen.h"
#include "game/shell/ads/AdShowingPlacements.h"
#include "game/shell/ads/AdvertisingAbTestData.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GameStatistics.h"
#include "game/shell/tuning/AbTestData.h"
#include "game/ui/UiManager.h"
#include "game/ui/widgets/hud/LevelCounter.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace game::ui {
namespace {

using framework::advertising::AdModule;
using framework::advertising::AdPlacementType;
using framework::advertising::AdvertisingManager;

// The lock and the unlock pass this same reason, which pairs them.
constexpr const char* kAdLockReason = "StartScreen";

void ReturnToStartAfter(UiScreen* screen)
{
    // The start screen was hidden to make room, so it has to be shown anew when the other screen
    // has gone.
    screen->AddHidenCallback([] { Ui().ScreenManager().Show(UiScreenType::Start); });
}

} // namespace

void StartScreen::Initialize(const UiItemCallback& initializeCallback)
{
    AdvertisingManager::Instance()->LockAd(AdModule::Banner, kAdLockReason);
    UiScreen::Initialize(initializeCallback);
    setup_.progressWidget->Initialize();
    CheckContentVisibility();
    CheckTutorialsVisibility();
    CheckRouletteButton();

    setup_.settingsButton->OnClick.Subscribe(this, &StartScreen::SettingsButton_OnClick);
    setup_.skinsCollectionButton->OnClick.Subscribe(this, &StartScreen::SkinsCollectionButton_OnClicked);
    setup_.rouletteButton->OnClick.Subscribe(this, &StartScreen::RouletteButton_OnClicked);
    setup_.builderButton->OnClick.Subscribe(this, &StartScreen::BuilderButton_OnClicked);
    Game().Level()->OnLevelDestroying.Subscribe(this, &StartScreen::LevelManager_OnLevelDestroying);
}

void StartScreen::Deinitialize(const UiItemCallback& deinitializeCallback)
{
    setup_.settingsButton->OnClick.UnsubscribeAll(this);
    setup_.skinsCollectionButton->OnClick.UnsubscribeAll(this);
    setup_.rouletteButton->OnClick.UnsubscribeAll(this);
    setup_.builderButton->OnClick.UnsubscribeAll(this);
    Game().Level()->OnLevelDestroying.UnsubscribeAll(this);
    setup_.progressWidget->Deinitialize();
    UiScreen::Deinitialize(deinitializeCallback);
}

void StartScreen::OnShow()
{
    UiScreen::OnShow();
    // Subscribed only while shown, so that a touch made on another screen cannot start the level.
    level::TouchManager::OnTouchBegan.Subscribe(this, &StartScreen::TouchManager_OnTouchBegan);
}

void StartScreen::OnHide()
{
    UiScreen::OnHide();
    level::TouchManager::OnTouchBegan.UnsubscribeAll(this);
}

void StartScreen::OnHidden()
{
    UiScreen::OnHidden();
    // If the screen has been opened again by the time its hiding ends, it keeps the lock.
    if (!IsOpen())
        AdvertisingManager::Instance()->UnlockAd(AdModule::Banner, kAdLockReason);
}

// On level 1 the menu is bare; the currency, the builder's progress and the navigation buttons
// appear from level 2. The level counter is switched off whatever the level.
void StartScreen::CheckContentVisibility()
{
    const bool isPastFirstLevel = GameStats().CurrentLevel() > 1;
    setup_.currencyCounter->GetObject().SetActive(isPastFirstLevel);
    setup_.progressWidget->GetObject().SetActive(isPastFirstLevel);
    setup_.navigationButtonsRoot->SetActive(isPastFirstLevel);
    setup_.levelCounter->GetObject().SetActive(false);
}

void StartScreen::CheckTutorialsVisibility()
{
    // The category of the ordered level picks the tutorial, so exactly one of the two roots is
    // active.
    const bool isShop = Game().LevelsOrder()->OrderedLevelCategory() == level::LevelCategoryType::Shop;
    setup_.commonTutorialRoot->SetActive(!isShop);
    setup_.shopTutorialRoot->SetActive(isShop);
}

void StartScreen::CheckRouletteButton()
{
    const int unlockLevel = AbTestData::Instance().firstLevelForShowRoulette;
    // The comparison is strict: with an unlock level of 5 the button is still disabled on level 5
    // and works from level 6. ButtonNotifierRoulette applies the same limit, so its news does not
    // count before the button can be pressed.
    setup_.rouletteButton->SetInteractable(unlockLevel < GameStats().CurrentLevel());
    setup_.rouletteButtonUnlockLevelLabel->SetText(fmt::format("Level {0}", unlockLevel));
}

// The steps are built last to first. After the interstitial step the current screen is hidden,
// then `show` opens the collection, and `initialize` gives it the product type and arranges the
// return to the start screen. The type and the inner steps are captured by value, because they may
// run after this method has returned.
void StartScreen::ShowCollectionScreen(rewards::ProductsType productsType)
{
    const auto initialize = [productsType](rewards::CollectionScreen* screen) {
        screen->Initialize(productsType);
        ReturnToStartAfter(screen);
    };
    const auto show = [this, initialize] {
        Ui().ScreenManager().Show<rewards::CollectionScreen>(UiScreenType::Collection, {this, initialize});
    };
    AfterInterstitial(AdPlacementType::GalleryOpen,
                      {this,
                       [this, show] {
                           Ui().ScreenManager().HideCurrent({}, {}, {this, show});
                       }},
                      AdvertisingAbTestData::Instance().isNeedShowGalleryOpenInterstitials);
}

void StartScreen::ShowRoulette()
{
    // The same path as for the gallery, but the hiding and showing are one call and no test flag
    // is passed.
    AfterInterstitial(AdShowingPlacements::RouletteOpen, [] {
        Ui().ScreenManager().HideCurrentAndShow(UiScreenType::Roulette, {}, {}, {}, &ReturnToStartAfter);
    });
}

void StartScreen::SettingsButton_OnClick()
{
    UiManager::PlayUiClickSound(true);
    AfterInterstitial(
        AdPlacementType::SettingsOpen, [] { Ui().PopupManager().Show(UiPopupType::Settings); },
        AdvertisingAbTestData::Instance().isNeedShowSettingsOpenInterstitials);
}

void StartScreen::SkinsCollectionButton_OnClicked()
{
    ShowCollectionScreen(rewards::ProductsType::Skins);
}

void StartScreen::RouletteButton_OnClicked()
{
    ShowRoulette();
}

void StartScreen::BuilderButton_OnClicked()
{
    Game().Level()->ShowBuilder();
}

void StartScreen::TouchManager_OnTouchBegan(int, const level::TouchInfo&)
{
    // The subscription alone does not mean that the screen takes input, so a touch it does not
    // accept must not start the level.
    if (!AcceptsInput())
        return;
    Ui().ScreenManager().HideCurrentAndShow(UiScreenType::Game);
    Game().Level()->PlayLevel();
}

void StartScreen::LevelManager_OnLevelDestroying(level::LevelBase&)
{
    // The menu lies over the level, so it goes when that level does.
    Ui().ScreenManager().HideCurrent();
}

} // namespace game::ui
