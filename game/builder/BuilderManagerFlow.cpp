/*
 * Runs a visit to the builder as a chain of callbacks: load the scene, show the screen for the
 * mode, and hide the scene once that screen is gone. Each step receives the action that continues
 * the chain and must pass it on or call it, or the visit would not end. A decoration visit may
 * insert a reward chest before the scene closes.
 */
#include "game/builder/BuilderManager.h"

#include "game/rewards/ProposalManager.h"
#include "game/rewards/chests/ChestsManager.h"
#include "game/rewards/chests/SingleChestScreen.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/scenes/SecondaryScenesManager.h"
#include "game/ui/IUiManager.h"
#include "game/ui/UiScreenManager.h"

namespace game::builder {
namespace {

constexpr bool kWithFade = true;

void ShowScreenThen(ui::UiScreenType type, const Callback<>& hiddenCallback)
{
    ui::Ui().ScreenManager().Show(type,
                                  Unowned([=](ui::UiScreen* screen) { screen->AddHidenCallback(hiddenCallback); }));
}

} // namespace

void BuilderManager::ShowBuilder(BuilderMode launchMode, Callback<> loadedCallback, Callback<> closeCallback)
{
    // Set before the scene loads, because ShowBuilderScreen reads it from the loaded callback.
    currentMode_ = launchMode;
    const auto showScreen = [=, this] {
        loadedCallback();
        ShowBuilderScreen({this, [=, this] { ProcessBuilderClosing(closeCallback); }});
    };
    Game().SecondaryScenes()->ShowScene(CommonSceneType::Builder, {this, showScreen}, kWithFade);
}

void BuilderManager::ShowBuilderScreen(const Callback<>& closingAction)
{
    // Construction and Decoration are the modes that open a screen; with None nothing is shown and
    // closingAction is not called.
    if (currentMode_ == BuilderMode::Construction)
        ShowScreenThen(ui::UiScreenType::Builder, closingAction);
    else if (currentMode_ == BuilderMode::Decoration)
        ShowScreenThen(ui::UiScreenType::Decorator, {this, [=, this] { ProcessDecoratorClosing(closingAction); }});
}

void BuilderManager::ProcessDecoratorClosing(const Callback<>& closingAction)
{
    if (Game().Proposal()->TryPopProposal(rewards::ProposalType::BuilderGiftSingleChest))
        ShowRewardChest(closingAction);
    else
        closingAction();
}

void BuilderManager::ShowRewardChest(const Callback<>& closingAction)
{
    Game().Chests()->SkipCurrentBestGiftType();
    // The closing action is captured by value because it has to last until the chest screen is
    // hidden, after this method has returned.
    const auto initialize = [closingAction](rewards::SingleChestScreen* screen) {
        constexpr bool kIsFree = true;
        // The chest's own callback just hides the screen, and that hiding in turn triggers
        // closingAction.
        screen->Initialize(kIsFree, [](bool) { ui::Ui().ScreenManager().HideCurrent(); });
        screen->AddHidenCallback(closingAction);
    };
    ui::Ui().ScreenManager().Show<rewards::SingleChestScreen>(ui::UiScreenType::SingleChest, {this, initialize});
}

void BuilderManager::ProcessBuilderClosing(const Callback<>& closeCallback)
{
    Game().SecondaryScenes()->HideCurrentScene(closeCallback, kWithFade);
}

} // namespace game::builder
