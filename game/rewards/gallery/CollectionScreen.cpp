/*
 * Runs a visit to the gallery: it loads the skins or cars collection into the view and points the
 * video button at that collection. A tab change loads the other collection after an interstitial.
 * A watched video unlocks a random item while some are locked, and otherwise pays coins. The
 * collection object is shared with the view, while the navigator follows the view through its
 * events.
 */
#include "game/rewards/gallery/CollectionScreen.h"

#include "framework/core/debug/CustomDebug.h"
#include "game/rewards/currency/CurrencyRewardSenderController.h"
#include "game/rewards/gallery/CollectionRvButton.h"
#include "game/rewards/gallery/CollectionViewNavigator.h"
#include "game/rewards/shop/ShopManager.h"
#include "game/shell/ads/AdShowingPlacements.h"
#include "game/shell/ads/AdvertisingAbTestData.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GameStatistics.h"
#include "game/shell/tuning/AbTestData.h"
#include "game/shell/utilities/Constants.h"
#include "game/ui/UiManager.h"
#include "game/ui/widgets/buttons/ToggleButton.h"
#include "platform/ui/Label.h"

namespace game::rewards {

using framework::advertising::AdPlacementType;

void CollectionScreen::Initialize(ProductsType productsType)
{
    currentCollection_ = nullptr;
    setup_.collectionView->Initialize();
    // The navigator has to be listening before a collection is shown below, or it would miss the
    // events that build its page points and set its arrows.
    setup_.navigator->Initialize(*setup_.collectionView);
    setup_.rewardController->Initialize();
    // Other product types show no collection, and the current one stays null.
    if (productsType == ProductsType::Skins)
        ShowSkinsCollection();
    else if (productsType == ProductsType::Cars)
        ShowCarsCollection();

    // Subscribed after the opening tab is set, so setting it does not reach the tab handler.
    setup_.closeButton->OnClick.Subscribe(this, &CollectionScreen::CloseButton_OnClicked);
    setup_.skinsButton->OnStateChanged.Subscribe(this, &CollectionScreen::TabButton_OnStateChanged);
    setup_.carsButton->OnStateChanged.Subscribe(this, &CollectionScreen::TabButton_OnStateChanged);
    setup_.collectionRvButton->OnSuccessfullyClicked.Subscribe(
        this, &CollectionScreen::CollectionRvButton_OnSuccessfullyClicked);
}

void CollectionScreen::Deinitialize(const ui::UiItemCallback& deinitializeCallback)
{
    setup_.navigator->Deinitialize();
    setup_.collectionView->Deinitialize();
    setup_.collectionRvButton->Deinitialize();
    // Coins still in flight are credited here, so leaving early costs the player nothing.
    setup_.rewardController->Deinitialize();
    setup_.closeButton->OnClick.UnsubscribeAll(this);
    setup_.skinsButton->OnStateChanged.UnsubscribeAll(this);
    setup_.carsButton->OnStateChanged.UnsubscribeAll(this);
    setup_.collectionRvButton->OnSuccessfullyClicked.UnsubscribeAll(this);
    UiScreen::Deinitialize(deinitializeCallback);
}

int CollectionScreen::FreeCoinsReward()
{
    return AbTestData::Instance().collectionFreeCoinsReward;
}

void CollectionScreen::OnShow()
{
    UiScreen::OnShow();
    GameStats().SetIsCollectionScreenShownInCurrentSession(true);
}

void CollectionScreen::ShowSkinsCollection()
{
    ShowCollection(Game().Shop()->CharacterSkinsShop().GetCollection());
    ActivateTab(*setup_.skinsButton, shell::Constants::SkinsCollectionId);
}

void CollectionScreen::ShowCarsCollection()
{
    ShowCollection(Game().Shop()->CarsShop().GetCollection());
    ActivateTab(*setup_.carsButton, shell::Constants::CarsCollectionId);
}

void CollectionScreen::ShowCollection(ItemsCollection collection)
{
    // Shared, not copied, so an entry that the view appends is in the screen's collection as well.
    currentCollection_ = std::make_shared<ItemsCollection>(std::move(collection));
    setup_.collectionView->ShowCollection(currentCollection_);
    CheckRewardLabels();
}

void CollectionScreen::ActivateTab(const ui::ToggleButton& tab, std::string collectionKey)
{
    // Tabs are told apart by address, so the argument must be one of these two buttons.
    for (ui::ToggleButton* button : {setup_.skinsButton.Get(), setup_.carsButton.Get()})
        button->SetIsActive(button == &tab);
    // Releases the handler and update registration of the previous key before Initialize adds them
    // again. On the first tab of a visit there may be nothing to release.
    setup_.collectionRvButton->Deinitialize();
    setup_.collectionRvButton->Initialize(std::move(collectionKey));
}

bool CollectionScreen::HasLockedItems() const
{
    bool hasItems = false;
    // The collection answers through the argument. Without a collection the answer stays false,
    // which leads to coins.
    if (currentCollection_)
        currentCollection_->hasLockedItemsAction(hasItems);
    return hasItems;
}

void CollectionScreen::CheckRewardLabels()
{
    const bool hasLockedItems = HasLockedItems();
    setup_.freeItemLabelRoot->SetActive(hasLockedItems);
    setup_.freeCoinsLabelRoot->SetActive(!hasLockedItems);
    // Reads the same tuning value that GiveFreeCoins pays, so caption and payment agree.
    setup_.freeCoinsLabel->SetText(fmt::format("Get {0}", FreeCoinsReward()));
}

void CollectionScreen::UnlockRandomItem()
{
    if (!currentCollection_)
        return;
    std::optional<SelectableItemData> itemData;
    currentCollection_->unlockRandomCallback(itemData);
    // The collection found nothing to unlock although the caller expected it to. The video has
    // been watched by then, so coins take the place of the item.
    if (!itemData) {
        CustomDebug::LogError("Trying to unlock empty item. Not permitted! Giving coins...");
        GiveFreeCoins();
        return;
    }
    setup_.collectionView->UnlockNewItem(std::move(*itemData));
    // The item just unlocked may have been the last locked one, in which case the caption changes
    // to coins.
    CheckRewardLabels();
}

void CollectionScreen::GiveFreeCoins()
{
    setup_.rewardController->AddCurrency(FreeCoinsReward());
}

void CollectionScreen::TabButton_OnStateChanged(ui::ToggleButton& button, bool isActive)
{
    ui::UiManager::PlayUiClickSound(true);
    // A switch also turns the other tab off, and acting on that would load the collection being
    // left.
    if (!isActive)
        return;
    const auto show = &button == setup_.skinsButton.Get() ? &CollectionScreen::ShowSkinsCollection
                                                          : &CollectionScreen::ShowCarsCollection;
    AfterInterstitial(AdShowingPlacements::GallerySwitchTab, {this, show});
}

void CollectionScreen::CloseButton_OnClicked()
{
    ui::UiManager::PlayUiClickSound(true);
    // Hiding waits in the callback. The lambda captures nothing, so it does not depend on this
    // screen.
    AfterInterstitial(
        AdPlacementType::GalleryClose, [] { ui::Ui().ScreenManager().HideCurrent(); },
        AdvertisingAbTestData::Instance().isNeedShowGalleryCloseInterstitials);
}

void CollectionScreen::CollectionRvButton_OnSuccessfullyClicked()
{
    ui::UiManager::PlayUiClickSound(true);
    // Asked anew at the moment of reward, not taken from the caption on show.
    if (HasLockedItems())
        UnlockRandomItem();
    else
        GiveFreeCoins();
}

} // namespace game::rewards
