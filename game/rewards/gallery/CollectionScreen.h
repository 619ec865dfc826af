/*
 * Declares the gallery screen, which ties the tabs, the paged view, the video button and the coin
 * payments together. The opener picks the first collection through Initialize; from then on the
 * button handlers drive the private methods, and Deinitialize undoes the subscriptions.
 */
#pragma once

#include "game/rewards/shop/ProductsType.h"
#include "game/ui/UiBaseItem.h"

namespace platform {
// The types named here are used through pointers and references, so their headers are needed just
// in the source file.
class Button;
class Label;
} // namespace platform

namespace game::ui {
class ToggleButton;
}

namespace game::rewards {

class CollectionRvButton;
class CollectionView;
class CollectionViewNavigator;
class CurrencyRewardSenderController;
struct ItemsCollection;

/// The gallery of the player's skins and cars.
class CollectionScreen final : public ui::UiScreen {
public:
    struct Setup {
        Ref<Button> closeButton;
        Ref<ui::ToggleButton> skinsButton;
        Ref<ui::ToggleButton> carsButton;
        Ref<CollectionView> collectionView;
        Ref<CollectionViewNavigator> navigator;
        Ref<CollectionRvButton> collectionRvButton;
        /// The video button's two captions.
        Ref<SceneObject> freeItemLabelRoot;
        Ref<SceneObject> freeCoinsLabelRoot;
        Ref<Label> freeCoinsLabel;
        Ref<CurrencyRewardSenderController> rewardController;
    };

    explicit CollectionScreen(Setup setup) : setup_(std::move(setup)) {}

    using UiScreen::Initialize;
    /// Called by the opener, from the screen's initialise callback.
    void Initialize(ProductsType productsType);
    // Hands the callback to the base class after the screen has released its own parts.
    void Deinitialize(const ui::UiItemCallback& deinitializeCallback) override;

private:
    static int FreeCoinsReward();

    void OnShow() override;

    void ShowSkinsCollection();
    void ShowCarsCollection();
    // Takes the collection by value and moves it into shared ownership.
    void ShowCollection(ItemsCollection collection);
    void ActivateTab(const ui::ToggleButton& tab, std::string collectionKey);
    // False also when no collection is loaded.
    bool HasLockedItems() const;
    void CheckRewardLabels();
    // Falls back to coins if the collection yields no item.
    void UnlockRandomItem();
    void GiveFreeCoins();

    void TabButton_OnStateChanged(ui::ToggleButton& button, bool isActive);
    void CloseButton_OnClicked();
    void CollectionRvButton_OnSuccessfullyClicked();

    Setup setup_;
    // Null from Initialize until a tab's collection is shown.
    std::shared_ptr<ItemsCollection> currentCollection_;
};

} // namespace game::rewards
