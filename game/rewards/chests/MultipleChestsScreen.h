#pragma once

#include "framework/advertising/AdTypes.h"
#include "game/rewards/PrizesOnTheirWay.h"
#include "game/rewards/chests/MultipleChestsData.h"
#include "game/rewards/model/ContentReward.h"
#include "game/ui/UiBaseItem.h"
#include "platform/core/Event.h"

namespace platform {
class Button;
}

namespace game::ui {
class RewardedVideoButton;
}

namespace game::rewards {

class Chest;
class ChestKeysController;
class CurrencyRewardSenderController;
class RewardIcon;

/// Nine chests, opened with the keys collected in the levels. It never hides itself; its owner does.
class MultipleChestsScreen final : public ui::UiScreen {
public:
    struct Setup {
        Ref<RewardIcon> bestRewardIcon;
        Ref<ui::RewardedVideoButton> rewardedVideoButton;
        Ref<Button> continueButton;
        Ref<ChestKeysController> keysController;
        Ref<CurrencyRewardSenderController> currencyController;
    };

    explicit MultipleChestsScreen(Setup setup) : setup_(std::move(setup)) {}

    /// Once a showing, and never while a prize is still on its way out of a chest.
    Event<MultipleChestsScreen&> OnCloseRequested;

    /// Takes the chests under this object, in hierarchy order.
    void FillChests();

    using UiScreen::Initialize;
    /// Starts with three keys and nine closed chests. Called by the owner, from the screen's initialise callback.
    void Initialize();
    /// The same, going on from where `data` left off.
    void Initialize(MultipleChestsData data);
    void Deinitialize(const ui::UiItemCallback& deinitializeCallback) override;

    const MultipleChestsData& Data() const { return data_; }
    MultipleChestsData DataCopy() const { return data_; }

private:
    using AdActionResultType = framework::advertising::AdActionResultType;

    void OnApplicationQuit() override { prizesOnTheirWay_.GiveAll(); }

    void ShowBestReward();
    void ShowAsOpened(int index);
    void SetButtonsShown(bool areShown);
    void ShowKeys();
    void OfferMoreKeys();

    void TryOpenChest(int index);
    void TryOpenChestForInterstitial(int index);
    void OpenChest(int index);
    bool DrawIsBestPrize() const;
    int DrawCoinReward();
    void OpenChestForBestPrize(int index);
    void OpenChestForCoins(int index, int coins);
    void OpenChestForItem(int index, ContentRewardPtr reward);
    void OnItemChestOpened(const ContentRewardPtr& reward);
    void ShowNewItem(ContentRewardPtr reward);
    void SetClosedChestsShown(bool areShown);
    void OnChestOpened();
    void CheckLastChest();
    bool AreAllChestsOpened() const { return data_.openedChests.size() == chests_.size(); }
    void CloseCompletely();

    void Chest_OnClicked(Chest& chest);
    void RewardedVideoButton_OnRewardedVideoButtonShow(AdActionResultType result);
    void ContinueButton_OnClicked();

    Setup setup_;
    std::vector<Ref<Chest>> chests_;
    MultipleChestsData data_;
    /// What the chests that are still opening hold.
    PrizesOnTheirWay prizesOnTheirWay_;
    /// Started chests whose prize has not been seen yet, and those whose coins have not all landed either.
    int unrevealedChestsCount_ = 0;
    int unpaidChestsCount_ = 0;
    bool wasAdsShown_ = false;
    bool isInterstitialRequested_ = false;
    bool isBestPrizeReceivedInCurrentAttempt_ = false;
    bool isNewItemPresenting_ = false;
};

} // namespace game::rewards
