/*
 * Runs what follows a won level as a chain of callbacks, each step starting the next when its
 * screen, scene or fade is done. A common or shop level goes from its result to the builder, the
 * decorator and then the chests, while a bonus level goes straight to the chests. Steps with
 * nothing to show call the next one directly, so the chain still reaches `FinishProcess`. The
 * steps share `scenesManager_`, which is set at the start and cleared at the end, so they can't
 * run outside a process. Which offers appear is decided by popping them from the
 * `ProposalManager`.
 */
#include "game/rewards/ResultFlowManager.h"

#include "game/builder/BuilderManager.h"
#include "game/level/LevelsOrderManager.h"
#include "game/rewards/ProposalManager.h"
#include "game/rewards/chests/ChestsManager.h"
#include "game/rewards/chests/MultipleChestsScreen.h"
#include "game/rewards/chests/SingleChestScreen.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/scenes/SecondaryScenesManager.h"
#include "game/shell/state/GameStatistics.h"
#include "game/shell/tuning/AbTestData.h"
#include "game/ui/UiManager.h"

namespace game::rewards {

using ui::Ui;
using ui::UiScreenType;

void ResultFlowManager::ProcessLevelCompletion()
{
    scenesManager_ = Game().SecondaryScenes();
    isProcessActive_ = true;
    Ui().FadeIn({this, &ResultFlowManager::ShowComplete});
}

void ResultFlowManager::FinishProcess()
{
    // The state is reset before the event, so a handler finds the process inactive, and nothing it
    // sets up is wiped afterwards.
    scenesManager_ = nullptr;
    isProcessActive_ = false;
    OnProcessFinished.Raise();
}

void ResultFlowManager::ShowComplete()
{
    const level::LevelCategoryType category = Game().LevelsOrder()->PrevLevelCategory();
    OnProcessStarted.Raise();
    if (category == level::LevelCategoryType::Bonus)
        ShowResult(CommonSceneType::CompleteBonus, UiScreenType::ResultBonus,
                   &ResultFlowManager::ProcessBonusCompleteClosing);
    else if (category == level::LevelCategoryType::Shop)
        ShowResult(CommonSceneType::CompleteCommon, UiScreenType::ResultShop,
                   &ResultFlowManager::ProcessShopCompleteClosing);
    else
        ShowResult(CommonSceneType::CompleteCommon, UiScreenType::ResultCommon,
                   &ResultFlowManager::ProcessCommonCompleteClosing);
}

// Loads the scene under the fade, then lifts the fade and shows the screen. `closingStep` is
// attached as the screen's hidden callback, and that is what carries the flow on once the player
// leaves the result.
void ResultFlowManager::ShowResult(CommonSceneType scene, UiScreenType screen, Step closingStep)
{
    const auto initialize = [this, closingStep](ui::UiScreen* result) {
        result->AddHidenCallback({this, closingStep});
    };
    const auto show = [this, screen, initialize] {
        Ui().FadeOut();
        Ui().ScreenManager().Show(screen, {this, initialize});
    };
    scenesManager_->ShowScene(scene, {this, show}, false);
}

void ResultFlowManager::ProcessCommonCompleteClosing()
{
    scenesManager_->HideCurrentScene({this, &ResultFlowManager::ShowBuilder}, true);
}

void ResultFlowManager::ProcessBonusCompleteClosing()
{
    scenesManager_->HideCurrentScene({this, &ResultFlowManager::ShowChests}, true);
}

void ResultFlowManager::ProcessShopCompleteClosing()
{
    ProcessCommonCompleteClosing();
}

void ResultFlowManager::ShowBuilder()
{
    if (Game().Builder()->IsNewBuildingAvailable())
        Game().Builder()->ShowBuilder(builder::BuilderMode::Construction, {},
                                      {this, &ResultFlowManager::ShowDecorator});
    else
        ShowDecorator();
}

void ResultFlowManager::ShowDecorator()
{
    // The gift is only looked up, and before the pop, since `TryPopProposal` removes what it
    // finds. The other way round, a waiting gift would use up the decorator offer without showing
    // it.
    ProposalManager& proposals = *Game().Proposal();
    // A gift comes first, and the decorator waits for a later win.
    if (!proposals.HasProposal(ProposalType::BuilderGiftSingleChest) &&
        proposals.TryPopProposal(ProposalType::ResultDecorator))
        Game().Builder()->ShowBuilder(builder::BuilderMode::Decoration, {}, {this, &ResultFlowManager::ShowChests});
    else
        ShowChests();
}

// Takes one offer, the gift before the multiple chests and those before the single one; the rest
// stay queued. With all three waiting, the gift is shown, `ProcessChestsClosing` then finds the
// multiple chests, and the single chest is left for a later run.
void ResultFlowManager::ShowChests()
{
    ProposalManager& proposals = *Game().Proposal();
    if (proposals.TryPopProposal(ProposalType::BuilderGiftSingleChest)) {
        ShowSingleChest(true, &ResultFlowManager::BuilderGiftSingleChestScreen_OnCloseRequested);
    } else if (proposals.TryPopProposal(ProposalType::MultipleChests)) {
        ShowMultipleChests();
    } else if (proposals.TryPopProposal(ProposalType::RvSingleChest)) {
        // Free until the player has opened one: the flag is set in the close handler, and only if
        // the chest was opened, so leaving it shut keeps the next one free.
        const bool isFree =
            AbTestData::Instance().isFirstSingleChestFree && !GameStats().IsSingleChestFirstTimeOpened();
        ShowSingleChest(isFree, &ResultFlowManager::RvSingleChestScreen_OnCloseRequested);
    } else {
        ProcessChestsClosing({});
    }
}

void ResultFlowManager::ShowMultipleChests()
{
    const auto initialize = [this](MultipleChestsScreen* screen) {
        screen->Initialize();
        screen->OnCloseRequested.Subscribe(this, &ResultFlowManager::MultipleChestsScreen_OnCloseRequested);
    };
    const auto show = [this, initialize] {
        Game().Chests()->SkipCurrentBestGiftType();
        Ui().FadeOut();
        Ui().ScreenManager().Show<MultipleChestsScreen>(UiScreenType::MultipleChests, {this, initialize});
    };
    Ui().FadeIn({this, [this, show] { scenesManager_->ShowScene(CommonSceneType::NewCar, {this, show}, false); }});
}

// `closeHandler` is what tells the two kinds of single chest apart after opening. Unlike the
// multiple chests, this one is shown without a fade.
void ResultFlowManager::ShowSingleChest(bool isFree, SingleChestHandler closeHandler)
{
    const auto initialize = [this, isFree, closeHandler](SingleChestScreen* screen) {
        screen->Initialize(isFree);
        screen->OnCloseRequested.Subscribe(this, closeHandler);
    };
    const auto show = [this, initialize] {
        Game().Chests()->SkipCurrentBestGiftType();
        Ui().ScreenManager().Show<SingleChestScreen>(UiScreenType::SingleChest, {this, initialize});
    };
    scenesManager_->ShowScene(CommonSceneType::NewCar, {this, show}, false);
}

void ResultFlowManager::MultipleChestsScreen_OnCloseRequested(MultipleChestsScreen& screen)
{
    // Unsubscribed first, so a repeated request from the same screen can't start the closing
    // twice.
    screen.OnCloseRequested.UnsubscribeAll(this);
    CloseChestScreen();
}

void ResultFlowManager::RvSingleChestScreen_OnCloseRequested(SingleChestScreen& screen, bool opened)
{
    screen.OnCloseRequested.UnsubscribeAll(this);
    if (opened)
        GameStats().SetIsSingleChestFirstTimeOpened(true);
    CloseChestScreen();
}

// Leaves the first-opening flag alone, so a builder's gift doesn't use up the free single chest.
void ResultFlowManager::BuilderGiftSingleChestScreen_OnCloseRequested(SingleChestScreen& screen, bool)
{
    screen.OnCloseRequested.UnsubscribeAll(this);
    CloseChestScreen();
}

void ResultFlowManager::CloseChestScreen()
{
    // The fade stays up while the screen and then the scene are hidden, and is lifted just before
    // the process finishes.
    const auto goOn = [this] { ProcessChestsClosing([] { Ui().FadeOut(); }); };
    Ui().FadeIn({this, [this, goOn] { Ui().ScreenManager().HideCurrent({}, {}, {this, goOn}); }});
}

void ResultFlowManager::ProcessChestsClosing(Callback<> completion)
{
    // Here `completion` is dropped, because `ShowMultipleChests` lifts the fade itself once its
    // scene is ready.
    if (Game().Proposal()->TryPopProposal(ProposalType::MultipleChests)) {
        ShowMultipleChests();
        return;
    }
    const auto finish = [this, completion] {
        completion();
        FinishProcess();
    };
    scenesManager_->HideCurrentScene({this, finish}, true);
}

} // namespace game::rewards
