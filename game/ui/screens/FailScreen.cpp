/*
 * Plays the losing sound once the screen is shown, and takes the player back to the start screen.
 * A click on restart leads through an interstitial to Close, which restarts the level and only
 * then swaps the screens.
 */
#include "game/ui/screens/FailScreen.h"

#include "game/level/LevelManager.h"
#include "game/shell/ads/AdShowingPlacements.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/ui/UiManager.h"
#include "platform/ui/Button.h"

namespace game::ui {

void FailScreen::Initialize(const UiItemCallback& initializeCallback)
{
    UiScreen::Initialize(initializeCallback);
    setup_.restartButton->OnClick.Subscribe(this, &FailScreen::RestartButton_OnClick);
}

void FailScreen::Deinitialize(const UiItemCallback& deinitializeCallback)
{
    setup_.restartButton->OnClick.UnsubscribeAll(this);
    UiScreen::Deinitialize(deinitializeCallback);
}

void FailScreen::OnShown()
{
    UiScreen::OnShown();
    Game().Sounds()->Play(SoundsKeys::lose_final_popup);
}

void FailScreen::RestartButton_OnClick()
{
    UiManager::PlayUiClickSound(true);
    AfterInterstitial(AdShowingPlacements::CompleteScreen, {this, &FailScreen::Close});
}

void FailScreen::Close()
{
    // Input is locked first, so that no second click can ask for another restart while this one is
    // under way.
    SetInputLocked(true);
    Game().Level()->Restart([] { Ui().ScreenManager().HideCurrentAndShow(UiScreenType::Start); });
}

} // namespace game::ui
