/*
 * Opens the roulette and chest screens from the developer panel and leads back to the start screen
 * afterwards. ShowNow first hides a screen that is already up. The chest screens are initialized
 * and subscribed to as they are shown, and their close requests end in CloseChestScreen, while the
 * roulette returns through its hidden callback.
 */
#include "game/shell/developer/CustomDevContent.h"

#include "game/rewards/chests/ChestsManager.h"
#include "game/rewards/chests/MultipleChestsScreen.h"
#include "game/rewards/chests/SingleChestScreen.h"
#include "game/shell/managers/IGameManager.h"
#include "game/ui/IUiManager.h"
#include "game/ui/UiScreenManager.h"

namespace game::shell {
namespace {

using rewards::MultipleChestsScreen;
using rewards::SingleChestScreen;
using ui::UiScreenType;

/// In place of whatever screen is shown.
template <class Screen>
void ShowNow(UiScreenType type, const Callback<Screen*>& initializeCallback)
{
    // Captures by value, because hiding may finish after this function has returned and its
    // reference parameter is gone.
    const auto show = [=] { ui::Ui().ScreenManager().Show<Screen>(type, initializeCallback); };
    if (ui::Ui().ScreenManager().IsAnyItemsShown())
        ui::Ui().ScreenManager().HideCurrent({}, {}, Unowned(show));
    else
        show();
}

void CloseChestScreen()
{
    // Moves past the current best gift even if the chest was closed unopened, since the handlers
    // do not look at that.
    Game().Chests()->SkipCurrentBestGiftType();
    ui::Ui().ScreenManager().HideCurrentAndShow(UiScreenType::Start);
}

} // namespace

void CustomDevContent::Roulette_OnClick()
{
    ShowNow<ui::UiScreen>(UiScreenType::Roulette, [](ui::UiScreen* screen) {
        // The roulette is already hidden at this point, so the start screen is shown without
        // hiding anything first.
        screen->AddHidenCallback([] { ui::Ui().ScreenManager().Show(UiScreenType::Start); });
    });
}

void CustomDevContent::ShowSingleChest(bool isFree)
{
    const auto initialize = [this, isFree](SingleChestScreen* screen) {
        screen->Initialize(isFree);
        screen->OnCloseRequested.Subscribe(this, &CustomDevContent::SingleChestScreen_OnCloseRequested);
    };
    ShowNow<SingleChestScreen>(UiScreenType::SingleChest, {this, initialize});
}

void CustomDevContent::MultipleChests_OnClick()
{
    const auto initialize = [this](MultipleChestsScreen* screen) {
        screen->Initialize();
        screen->OnCloseRequested.Subscribe(this, &CustomDevContent::MultipleChestsScreen_OnCloseRequested);
    };
    ShowNow<MultipleChestsScreen>(UiScreenType::MultipleChests, {this, initialize});
}

void CustomDevContent::SingleChestScreen_OnCloseRequested(SingleChestScreen& screen, bool)
{
    // Undoes the subscription made on opening; a screen object shown twice would otherwise call
    // this handler twice per request.
    screen.OnCloseRequested.UnsubscribeAll(this);
    CloseChestScreen();
}

void CustomDevContent::MultipleChestsScreen_OnCloseRequested(MultipleChestsScreen& screen)
{
    screen.OnCloseRequested.UnsubscribeAll(this);
    CloseChestScreen();
}

} // namespace game::shell
