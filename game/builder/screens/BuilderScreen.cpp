/*
 * Runs one visit to the building screen. The skins appear once the characters have spawned, a
 * click on a skin swaps the prompt for the build button that suits it, and a build replaces the
 * whole choice with a way out. The ordinary click and the finished video meet in BuildAction,
 * where hasBuilt_ lets the first one through and turns the rest away until Initialize clears it.
 * Initialize and Deinitialize have to stay in step, as what one subscribes to the other drops.
 */
#include "game/builder/screens/BuilderScreen.h"

#include "framework/core/scheduling/Scheduler.h"
#include "game/builder/BuilderManager.h"
#include "game/builder/construction/CharactersController.h"
#include "game/builder/construction/ConstructorCameraController.h"
#include "game/builder/screens/Cheers.h"
#include "game/rewards/ProposalManager.h"
#include "game/shell/ads/AdShowingPlacements.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/ui/UiManager.h"

namespace game::builder {

void BuilderScreen::Initialize(const ui::UiItemCallback& initializeCallback)
{
    UiScreen::Initialize(initializeCallback);
    // A screen that is initialized again starts a new visit. Were the flag left set, BuildAction
    // would return at once and nothing could be built.
    hasBuilt_ = false;
    setup_.buttonsController->Initialize();
    setup_.levelProgressBar->Initialize();
    setup_.currencySenderController->Initialize();

    // The skins and the prompt wait for OnAllCharactersSpawned, and the two exits below wait for a
    // build.
    HideChoice();
    setup_.continueButton->GetObject().SetActive(false);
    setup_.rewardButton->GetObject().SetActive(false);

    setup_.buttonsController->OnButtonClicked.Subscribe(this, &BuilderScreen::ButtonsController_OnButtonClicked);
    CharactersController::OnAllCharactersSpawned.Subscribe(this,
                                                           &BuilderScreen::CharactersController_OnAllCharactersSpawned);
    ConstructorCameraController::OnLookedAtBuilding.Subscribe(
        this, &BuilderScreen::ConstructorCameraController_OnLookedAtBuilding);
    setup_.buildButton->OnClick.Subscribe(this, &BuilderScreen::BuildButton_OnClick);
    setup_.continueButton->OnClick.Subscribe(this, &BuilderScreen::Close);
    setup_.rewardButton->OnClick.Subscribe(this, &BuilderScreen::Close);
    setup_.rewardedBuildButton->Initialize(AdShowingPlacements::PremiumBuilding);
    setup_.rewardedBuildButton->OnRewardedVideoButtonShow.Subscribe(
        this, &BuilderScreen::RewardedBuildButton_OnRewardedVideoButtonShow);
}

void BuilderScreen::Deinitialize(const ui::UiItemCallback& deinitializeCallback)
{
    setup_.buttonsController->OnButtonClicked.UnsubscribeAll(this);
    // This event and the next are static and belong to no one screen, so the subscriptions have to
    // be dropped by hand when the visit ends.
    CharactersController::OnAllCharactersSpawned.UnsubscribeAll(this);
    ConstructorCameraController::OnLookedAtBuilding.UnsubscribeAll(this);
    setup_.buildButton->OnClick.UnsubscribeAll(this);
    setup_.continueButton->OnClick.UnsubscribeAll(this);
    setup_.rewardButton->OnClick.UnsubscribeAll(this);
    setup_.rewardedBuildButton->OnRewardedVideoButtonShow.UnsubscribeAll(this);

    setup_.buttonsController->Deinitialize();
    setup_.levelProgressBar->Deinitialize();
    setup_.currencySenderController->Deinitialize();
    // The base class goes last, the reverse of Initialize, where it goes first.
    UiScreen::Deinitialize(deinitializeCallback);
}

void BuilderScreen::OnShow()
{
    UiScreen::OnShow();
    musicWrapper_ = Game().Sounds()->Play(SoundsKeys::music_building);
}

void BuilderScreen::OnHide()
{
    UiScreen::OnHide();
    // The exchange empties the member as it hands the handle over, so a later hide cannot stop the
    // same handle twice.
    Game().Sounds()->Stop(std::exchange(musicWrapper_, {}));
}

void BuilderScreen::BuildAction(bool isPremium)
{
    // A video that answers after the ordinary button has built must not buy the next building too.
    if (std::exchange(hasBuilt_, true))
        return;
    ui::UiManager::PlayUiClickSound(true);
    Game().Sounds()->Play(SoundsKeys::Bomb_explosion);
    Game().Sounds()->Play(SoundsKeys::music_gameplay_01_end);
    // The cheer follows the explosion by 0.3 seconds instead of sounding on top of it.
    Scheduler::Instance().CallMethodWithDelay(
        this, [] { PlayRandomCheer(); }, kCheerDelay);
    HideChoice();

    // Only a click on a skin brings a build button on show, so by now there is a chosen index to
    // read and not the -1 that stands for no choice.
    Game().Builder()->UnlockCurrentBuilding(setup_.buttonsController->ActiveButtonIndex(), isPremium);

    // Asked after the unlock, so that a gift the unlock itself may bring is counted. Just one of
    // the two exits is shown, and both lead to Close.
    const bool isGiftWaiting = Game().Proposal()->HasProposal(rewards::ProposalType::BuilderGiftSingleChest);
    setup_.rewardButton->GetObject().SetActive(isGiftWaiting);
    setup_.continueButton->GetObject().SetActive(!isGiftWaiting);
}

void BuilderScreen::Close()
{
    ui::UiManager::PlayUiClickSound(true);
    ui::Ui().ScreenManager().HideCurrent();
}

void BuilderScreen::HideChoice()
{
    setup_.buttonsController->GetObject().SetActive(false);
    setup_.buildButton->GetObject().SetActive(false);
    setup_.rewardedBuildButton->GetObject().SetActive(false);
    setup_.prompt->SetActive(false);
}

void BuilderScreen::CharactersController_OnAllCharactersSpawned()
{
    setup_.buttonsController->GetObject().SetActive(true);
    setup_.prompt->SetActive(true);
}

void BuilderScreen::ButtonsController_OnButtonClicked(int index, bool isPremium)
{
    // Cuts the sound of the last choice short, so that quick changes of skin do not pile up
    // sounds.
    Game().Sounds()->Stop(skinButtonWrapper_);
    skinButtonWrapper_ = Game().Sounds()->Play(SoundsKeys::buind_choose);
    setup_.prompt->SetActive(false);
    // The two build buttons take turns: a premium skin shows the video button and hides the
    // ordinary one, and any other skin does the reverse.
    setup_.buildButton->GetObject().SetActive(!isPremium);
    setup_.rewardedBuildButton->GetObject().SetActive(isPremium);
    OnSkinChosen.Raise(index, isPremium);
}

void BuilderScreen::RewardedBuildButton_OnRewardedVideoButtonShow(ui::RewardedVideoButton::AdActionResultType result)
{
    // Any other answer changes nothing here, so hasBuilt_ stays clear and the player can still
    // build.
    if (result == ui::RewardedVideoButton::AdActionResultType::Success)
        BuildAction(true);
}

void BuilderScreen::ConstructorCameraController_OnLookedAtBuilding(Vec2)
{
    setup_.currencySenderController->AddCurrency(0);
}

} // namespace game::builder
