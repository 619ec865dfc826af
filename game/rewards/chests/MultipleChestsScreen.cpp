/*
 * Runs a board of chests from the first tap to the request to close. A tap goes through
 * TryOpenChest, which pays with a key or an interstitial, to OpenChest, which records the chest,
 * draws its prize and starts the animation. The chest's callback then reveals the prize and counts
 * it off, and the last one to be paid closes the screen. What is needed to resume lives in data_,
 * keyed by the chest's position in chests_. Prizes are held in prizesOnTheirWay_ while their
 * chests open, so that closing or quitting in between still gives them.
 */
#include "game/rewards/chests/MultipleChestsScreen.h"

#include "framework/advertising/AdvertisingManager.h"
#include "framework/core/collections/ArrayExtension.h"
#include "game/rewards/NewItemPopup.h"
#include "game/rewards/chests/Chest.h"
#include "game/rewards/chests/ChestKeysController.h"
#include "game/rewards/chests/ChestsManager.h"
#include "game/rewards/currency/CurrencyRewardSenderController.h"
#include "game/shell/ads/AdShowingPlacements.h"
#include "game/shell/catalogue/ContentStorage.h"
#include "game/shell/feedback/TapticManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GameStatistics.h"
#include "game/shell/tuning/AbTestData.h"
#include "game/shell/tuning/GameConfig.h"
#include "game/ui/UiManager.h"
#include "game/ui/widgets/buttons/RewardedVideoButton.h"
#include "platform/core/Random.h"

namespace game::rewards {

using framework::advertising::AdModule;
using framework::advertising::AdPlacementType;
using framework::advertising::AdvertisingManager;

// Has to run before Initialize, which goes through chests_. Inactive chests are included so that a
// hidden one does not shift the indices. Since data_ knows chests by these indices, a new order in
// the hierarchy changes which chest a resumed state refers to.
void MultipleChestsScreen::FillChests()
{
    const auto chests = GetObject().GetAllInChildren<Chest>(Search::IncludeInactive);
    chests_.assign(chests.begin(), chests.end());
}

// The car and the skin are both drawn, though only the one that matches the best reward type is
// used. Drawing them once here makes the icon on display and the prize in the chest the same item.
void MultipleChestsScreen::Initialize()
{
    const ChestsManager& chests = *Game().Chests();
    const GameConfig& config = GameConfig::Instance();
    Initialize(MultipleChestsData{.bestRewardType = chests.CurrentBestGiftType(),
                                  .bestRewardCoins = config.ChestsBestCoinPrize(),
                                  .bestRewardCar = chests.GetRandomCarSkin(),
                                  .bestRewardSkin = chests.GetRandomCharacterSkin(),
                                  .availableCoinRewards = config.ChestsCoinPrizes(),
                                  .activeKeysCount = config.MaxChestKeysCount()});
}

// Whether the best prize is already out is not stored in the data but derived from the counts. If
// the config lists eight coin prizes, three opened chests with five prizes left make eight, so all
// three held listed coins. Three opened with six left make nine, so one of them held the best
// prize. The config list must therefore be the one that the data started from.
void MultipleChestsScreen::Initialize(MultipleChestsData data)
{
    data_ = std::move(data);
    unrevealedChestsCount_ = 0;
    unpaidChestsCount_ = 0;
    wasAdsShown_ = false;
    isInterstitialRequested_ = false;
    isNewItemPresenting_ = false;
    // The best prize is the only one that does not come out of the list.
    isBestPrizeReceivedInCurrentAttempt_ = data_.openedChests.size() + data_.availableCoinRewards.size() >
                                           GameConfig::Instance().ChestsCoinPrizes().size();

    ShowBestReward();
    for (Chest* chest : chests_) {
        chest->Initialize();
        chest->OnClicked.Subscribe(this, &MultipleChestsScreen::Chest_OnClicked);
    }
    for (const int index : data_.openedChests)
        ShowAsOpened(index);

    setup_.rewardedVideoButton->Initialize(AdShowingPlacements::MultipleChests);
    setup_.rewardedVideoButton->OnRewardedVideoButtonShow.Subscribe(
        this, &MultipleChestsScreen::RewardedVideoButton_OnRewardedVideoButtonShow);
    setup_.continueButton->OnClick.Subscribe(this, &MultipleChestsScreen::ContinueButton_OnClicked);
    ShowKeys();
    // A resumed state may have no keys left, and then the offer replaces the keys that were just
    // shown.
    if (data_.activeKeysCount <= 0)
        OfferMoreKeys();
    setup_.currencyController->Initialize();
}

void MultipleChestsScreen::Deinitialize(const ui::UiItemCallback& deinitializeCallback)
{
    for (Chest* chest : chests_) {
        chest->OnClicked.UnsubscribeAll(this);
        chest->Deinitialize();
    }
    setup_.rewardedVideoButton->OnRewardedVideoButtonShow.UnsubscribeAll(this);
    setup_.continueButton->OnClick.UnsubscribeAll(this);
    data_ = {};
    // Gives the prizes of chests that were still opening, whose callbacks have not released them
    // yet.
    prizesOnTheirWay_.GiveAll();
    setup_.currencyController->Deinitialize();
    UiScreen::Deinitialize(deinitializeCallback);
}

void MultipleChestsScreen::ShowBestReward()
{
    RewardIcon& icon = *setup_.bestRewardIcon;
    if (data_.bestRewardType == ChestGiftType::Skin)
        icon.Show(ContentStorage::Instance().IconByType(data_.bestRewardSkin));
    else if (data_.bestRewardType == ChestGiftType::Car)
        icon.Show(ContentStorage::Instance().IconByType(data_.bestRewardCar));
    else if (data_.bestRewardType == ChestGiftType::Coins)
        icon.Show(data_.bestRewardCoins);
    else
        icon.Hide();
}

// Each index in openedChests needs its gift type and the matching prize in the maps, as at()
// throws on a missing entry. The OpenChestFor methods write both before the animation starts.
void MultipleChestsScreen::ShowAsOpened(int index)
{
    Chest& chest = *chests_.at(index);
    const ChestGiftType type = data_.giftTypes.at(index);
    if (type == ChestGiftType::Skin)
        chest.OpenForced(ContentStorage::Instance().IconByType(data_.skins.at(index)));
    else if (type == ChestGiftType::Car)
        chest.OpenForced(ContentStorage::Instance().IconByType(data_.cars.at(index)));
    else
        chest.OpenForced(data_.coins.at(index));
}

void MultipleChestsScreen::SetButtonsShown(bool areShown)
{
    setup_.rewardedVideoButton->GetObject().SetActive(areShown);
    setup_.continueButton->GetObject().SetActive(areShown);
}

void MultipleChestsScreen::ShowKeys()
{
    setup_.keysController->ActivateKeys(data_.activeKeysCount);
    setup_.keysController->Show();
    SetButtonsShown(false);
}

void MultipleChestsScreen::OfferMoreKeys()
{
    SetButtonsShown(true);
    setup_.keysController->Hide();
}

void MultipleChestsScreen::TryOpenChest(int index)
{
    // The chest is listed as started at its first tap, so a second tap during the animation does
    // not cost another key. While an item is being presented, taps on the other chests are ignored
    // too.
    if (isNewItemPresenting_ || ArrayExtension::Contains(data_.openingStartedChests, index))
        return;
    if (!setup_.keysController->TrySpendKey()) {
        TryOpenChestForInterstitial(index);
        return;
    }
    // Only this path takes a key from the data and from GameStats. A chest opened for an
    // interstitial leaves both as they are.
    OpenChest(index);
    data_.activeKeysCount = std::clamp(data_.activeKeysCount - 1, 0, GameConfig::Instance().MaxChestKeysCount());
    GameStats().TakeGameplayKeys(1);
}

void MultipleChestsScreen::TryOpenChestForInterstitial(int index)
{
    auto* const advertising = AdvertisingManager::Instance();
    // With a request pending, no advertising or the test switched off, the tap does nothing.
    if (isInterstitialRequested_ || !advertising || !AbTestData::Instance().shouldShowInterOnChestTap)
        return;
    isInterstitialRequested_ = true;
    SetInputLocked(true);
    const auto onResult = [this, index](AdActionResultType result) {
        isInterstitialRequested_ = false;
        SetInputLocked(false);
        // An interstitial that was seen through ends as skipped; one that failed or never came opens nothing.
        const bool wasShown = result == AdActionResultType::Success || result == AdActionResultType::Skip;
        // The screen may have been closed while the ad was up, and then no chest may be opened any
        // more.
        if (wasShown && IsOpen()) {
            wasAdsShown_ = true;
            OpenChest(index);
        }
    };
    advertising->TryShowAdByModule(AdModule::Interstitial, AdPlacementType::NineChests, {this, onResult});
}

void MultipleChestsScreen::OpenChest(int index)
{
    ui::UiManager::PlayUiClickSound(false);
    Game().Taptic()->Play(TapticType::OpenChest);
    // Must come before the draw, which takes the size of this list as the chest's number, so that
    // the first chest opened is number 1.
    data_.openingStartedChests.push_back(index);
    data_.openedChests.push_back(index);
    ++unrevealedChestsCount_;
    ++unpaidChestsCount_;
    // Leaving now would lose this chest's prize.
    SetButtonsShown(false);

    if (DrawIsBestPrize())
        OpenChestForBestPrize(index);
    else
        OpenChestForCoins(index, DrawCoinReward());
}

// Until a player has received a first best prize, it comes at one fixed chest number and chance
// plays no part. After that each chest number has its own percentage, a number without an entry
// does not win, and one attempt gives at most one best prize.
bool MultipleChestsScreen::DrawIsBestPrize() const
{
    const AbTestData& tuning = AbTestData::Instance();
    const int number = static_cast<int>(data_.openingStartedChests.size());
    if (!GameStats().IsFirstBestPrizeReceived())
        return number == tuning.firstBestPrizeChestNumber;
    const int* const percentage = tuning.chestBestPrizePercentage.TryGet(number);
    return !isBestPrizeReceivedInCurrentAttempt_ && percentage &&
           *percentage >= static_cast<int>(100 * Random::Value());
}

// The drawn prize leaves the list, so each entry is paid once. The list must still have an entry
// for every chest that does not get the best prize, as at() throws on an empty one.
int MultipleChestsScreen::DrawCoinReward()
{
    std::vector<int>& rewards = data_.availableCoinRewards;
    const int drawn = Random::Range(0, static_cast<int>(rewards.size()));
    const int coins = rewards.at(drawn);
    rewards.erase(rewards.begin() + drawn);
    return coins;
}

void MultipleChestsScreen::OpenChestForBestPrize(int index)
{
    data_.giftTypes[index] = data_.bestRewardType;
    isBestPrizeReceivedInCurrentAttempt_ = true;
    GameStats().SetIsFirstBestPrizeReceived(true);

    if (data_.bestRewardType == ChestGiftType::Skin) {
        data_.skins[index] = data_.bestRewardSkin;
        OpenChestForItem(index, std::make_shared<SkinReward>(data_.bestRewardSkin));
    } else if (data_.bestRewardType == ChestGiftType::Car) {
        data_.cars[index] = data_.bestRewardCar;
        OpenChestForItem(index, std::make_shared<CarReward>(data_.bestRewardCar));
    } else {
        // Overwrites the gift type set above with Coins, so a best reward of any other type is
        // also shown correctly as coins when the screen is resumed.
        OpenChestForCoins(index, Game().Chests()->ChestsBestCoinPrize());
    }
}

void MultipleChestsScreen::OpenChestForCoins(int index, int coins)
{
    data_.giftTypes[index] = ChestGiftType::Coins;
    data_.coins[index] = coins;
    const auto prize = std::make_shared<SoftCurrencyReward>(coins);
    prizesOnTheirWay_.Hold(prize);
    // Runs when the chest has opened. The chest counts as revealed at once, but as paid only when
    // the fly-in reports back through CheckLastChest, so the next chests need not wait for the
    // coins to land.
    const auto pay = [this, coins, prize](Chest& chest) {
        // From here the fly-in answers for the coins.
        prizesOnTheirWay_.Release(prize);
        OnChestOpened();
        setup_.currencyController->AddCurrency(chest.CurrencyIcon(), coins,
                                               {this, &MultipleChestsScreen::CheckLastChest});
    };
    chests_[index]->Open(coins, {this, pay});
}

void MultipleChestsScreen::OpenChestForItem(int index, ContentRewardPtr reward)
{
    isNewItemPresenting_ = true;
    prizesOnTheirWay_.Hold(reward);
    chests_[index]->Open(reward->Icon(), {this, [this, reward](Chest&) { OnItemChestOpened(reward); }});
}

void MultipleChestsScreen::OnItemChestOpened(const ContentRewardPtr& reward)
{
    // The item is given before the popup appears, so closing the screen during the popup does not
    // lose it. The result of Release guards against giving a prize that is no longer held.
    if (prizesOnTheirWay_.Release(reward))
        reward->Give();
    ShowNewItem(reward);
}

void MultipleChestsScreen::ShowNewItem(ContentRewardPtr reward)
{
    SetClosedChestsShown(false);
    // CheckLastChest comes last because it may start closing the screen, and by then the chests
    // and the flag must be back in their normal state.
    const auto goOn = [this] {
        SetClosedChestsShown(true);
        OnChestOpened();
        isNewItemPresenting_ = false;
        CheckLastChest();
    };
    NewItemPopup::Present(std::move(reward), {this, goOn});
}

void MultipleChestsScreen::SetClosedChestsShown(bool areShown)
{
    for (Chest* chest : chests_) {
        if (chest->IsOpened())
            continue;
        if (areShown)
            chest->Model().Show();
        else
            chest->Model().Hide();
    }
}

// Waits for all the chests in progress. If the last three keys are spent in quick taps, the first
// two reveals leave the count at 2 and 1, and the offer appears only with the third.
void MultipleChestsScreen::OnChestOpened()
{
    --unrevealedChestsCount_;
    if (unrevealedChestsCount_ == 0 && setup_.keysController->ActiveKeysCount() == 0 && !AreAllChestsOpened())
        OfferMoreKeys();
}

// The last chest to be opened is not always the last to be paid. If the final chest's item is
// dismissed while an earlier chest's coins still fly, the count stays at 1 and the landing coins
// close the screen.
void MultipleChestsScreen::CheckLastChest()
{
    --unpaidChestsCount_;
    if (unpaidChestsCount_ == 0 && AreAllChestsOpened())
        CloseCompletely();
}

void MultipleChestsScreen::CloseCompletely()
{
    isBestPrizeReceivedInCurrentAttempt_ = false;
    // Hidden before the interstitial, so that the continue button cannot ask for a second close
    // meanwhile.
    SetButtonsShown(false);
    const auto requestClose = [this] {
        // The owner fades out before it hides the screen.
        SetInputLocked(true);
        OnCloseRequested.Raise(*this);
    };
    AfterInterstitial(AdShowingPlacements::MultipleChestsHide, {this, requestClose}, !wasAdsShown_);
}

// The index is always found, as only members of chests_ are subscribed to.
void MultipleChestsScreen::Chest_OnClicked(Chest& chest)
{
    const auto found = std::ranges::find(chests_, &chest, &Ref<Chest>::Get);
    TryOpenChest(static_cast<int>(found - chests_.begin()));
}

void MultipleChestsScreen::RewardedVideoButton_OnRewardedVideoButtonShow(AdActionResultType result)
{
    // Stricter than the interstitial on a tap: a skipped video earns no keys.
    if (result != AdActionResultType::Success)
        return;
    wasAdsShown_ = true;
    data_.activeKeysCount = GameConfig::Instance().MaxChestKeysCount();
    GameStats().AddGameplayKeys(data_.activeKeysCount);
    ShowKeys();
}

void MultipleChestsScreen::ContinueButton_OnClicked()
{
    ui::UiManager::PlayUiClickSound(true);
    CloseCompletely();
}

} // namespace game::rewards
