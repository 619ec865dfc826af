/*
 * Shows one chest and sees its prize through to the player. Initialize draws the prize, and the
 * free button or a finished video leads to OpenChest. The chest model then calls back twice, first
 * for the burst effect and then for the popup, and dismissing the popup leads to Close. Declining
 * goes straight to Close and gives nothing. From OpenChest on the prize is held in prizeOnItsWay_,
 * so Deinitialize or quitting gives it if Close has not.
 */
#include "game/rewards/chests/SingleChestScreen.h"

#include "game/rewards/NewItemPopup.h"
#include "game/rewards/chests/ChestModel.h"
#include "game/rewards/chests/ChestsManager.h"
#include "game/shell/ads/AdShowingPlacements.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/ui/widgets/Effects.h"
#include "game/ui/widgets/buttons/RewardedVideoButton.h"

namespace game::rewards {

using framework::advertising::AdActionResultType;

void SingleChestScreen::Initialize(const ui::UiItemCallback& initializeCallback)
{
    UiScreen::Initialize(initializeCallback);
    currentReward_ = GetCurrentContentReward();
    setup_.animationEventsListener->OnShowChestRequested.Subscribe(
        this, &SingleChestScreen::SingleChestScreenAnimationEventsListener_OnShowChestRequested);
    setup_.rewardedVideoButton->Initialize(AdShowingPlacements::SingleChest);
    setup_.rewardedVideoButton->OnRewardedVideoButtonShow.Subscribe(
        this, &SingleChestScreen::RewardedVideoButton_OnRewardedVideoButtonShow);
    setup_.noThanksButton->OnClick.Subscribe(this, &SingleChestScreen::NoThanks_OnClick);
    setup_.freeOpenButton->OnClick.Subscribe(this, &SingleChestScreen::FreeOpenButton_OnClick);
    idleVfx_.Hold(ui::PlayKeptEffect("VFX_GUI_Idle_Chest", &setup_.chestModel->BackgroundVfxAnchor()));
}

void SingleChestScreen::Deinitialize(const ui::UiItemCallback& deinitializeCallback)
{
    DestroyIdleVfx();
    openChestVfx_.Release();
    setup_.chestModel->Hide();
    setup_.animationEventsListener->OnShowChestRequested.UnsubscribeAll(this);
    setup_.rewardedVideoButton->OnRewardedVideoButtonShow.UnsubscribeAll(this);
    setup_.noThanksButton->OnClick.UnsubscribeAll(this);
    setup_.freeOpenButton->OnClick.UnsubscribeAll(this);
    prizeOnItsWay_.GiveAll();
    UiScreen::Deinitialize(deinitializeCallback);
}

// The free and the video button exclude each other. All three buttons are set on each showing
// because OpenChest hides them.
void SingleChestScreen::Initialize(bool isFree, Callback<bool> closeRequestedCallback)
{
    closeRequestedCallback_ = std::move(closeRequestedCallback);
    setup_.freeOpenButton->GetObject().SetActive(isFree);
    setup_.rewardedVideoButton->GetObject().SetActive(!isFree);
    setup_.noThanksButton->GetObject().SetActive(true);
}

// The manager turns a stored None into its start type, so None does not reach the default case. If
// the current kind has run out, the reward wraps an item of None, so the kind has to be skipped
// forward before the screen is shown.
ContentRewardPtr SingleChestScreen::GetCurrentContentReward()
{
    const ChestsManager& chests = *Game().Chests();
    switch (chests.CurrentBestGiftType()) {
    case ChestGiftType::Skin:
        return std::make_shared<SkinReward>(chests.GetRandomCharacterSkin());
    case ChestGiftType::Car:
        return std::make_shared<CarReward>(chests.GetRandomCarSkin());
    case ChestGiftType::Coins:
        return std::make_shared<SoftCurrencyReward>(chests.SingleChestCoinPrize());
    default:
        return nullptr;
    }
}

void SingleChestScreen::OpenChest()
{
    // With all three buttons gone, the chest can be neither opened again nor declined during the
    // animation.
    setup_.freeOpenButton->GetObject().SetActive(false);
    setup_.rewardedVideoButton->GetObject().SetActive(false);
    setup_.noThanksButton->GetObject().SetActive(false);
    Game().Sounds()->Play(SoundsKeys::Chest_big_open);
    prizeOnItsWay_.Hold(currentReward_);

    const auto burst = [this] {
        DestroyIdleVfx();
        SpawnOpenVfx();
    };
    // Runs once the chest is hidden, so the popup does not overlap it. Close waits for the popup
    // to be dismissed.
    const auto present = [this] { NewItemPopup::Present(currentReward_, {this, [this] { Close(true); }}); };
    setup_.chestModel->Open({this, burst}, {this, present});
}

void SingleChestScreen::SpawnOpenVfx()
{
    const Vec3 position = setup_.chestModel->ForegroundVfxAnchor().Position();
    openChestVfx_.Hold(ui::PlayEffectAt("VFX_GUI_Open_First_Chest", position));
}

void SingleChestScreen::Close(bool opened)
{
    const auto finish = [this, opened] {
        // The owner may fade out before it hides the screen.
        SetInputLocked(true);
        // Taken out of the member before anything is raised, so it runs once, and a callback that
        // a listener sets for the next showing is not lost.
        const Callback<bool> callback = std::exchange(closeRequestedCallback_, {});
        // Given before the event and the callback, so both find the prize already with the player.
        // Release keeps it from being given again in Deinitialize.
        if (opened && prizeOnItsWay_.Release(currentReward_))
            currentReward_->Give();
        OnCloseRequested.Raise(*this, opened);
        callback(opened);
    };
    AfterInterstitial(AdShowingPlacements::SingleChestHide, {this, finish}, !opened);
}

void SingleChestScreen::SingleChestScreenAnimationEventsListener_OnShowChestRequested()
{
    setup_.chestModel->Show();
}

void SingleChestScreen::RewardedVideoButton_OnRewardedVideoButtonShow(AdActionResultType result)
{
    // The video's result may arrive when the screen no longer takes input, for instance after
    // Close has locked it, and then the chest stays shut.
    if (result == AdActionResultType::Success && AcceptsInput())
        OpenChest();
}

} // namespace game::rewards
