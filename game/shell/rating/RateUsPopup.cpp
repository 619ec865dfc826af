/*
 * Runs the star row, the rate button and the close button of the rating popup. A tap on a star
 * lights the row up to it, remembers its index and enables the rate button. That button decides by
 * the remembered index whether to open the store, then hides the popup. The subscriptions made in
 * Initialize are undone in Deinitialize.
 */
#include "game/shell/rating/RateUsPopup.h"

#include "game/shell/ads/AdvertisingLockReasons.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/rating/RateUsManager.h"
#include "game/shell/rating/RateUsStar.h"
#include "game/ui/UiManager.h"
#include "game/ui/UiPopupManager.h"
#include "game/ui/widgets/buttons/StateButton.h"
#include "platform/ui/Button.h"

namespace game::shell {

void RateUsPopup::Initialize(const ui::UiItemCallback& initializeCallback)
{
    UiPopup::Initialize(initializeCallback);

    int index = 0;
    for (RateUsStar* star : setup_.stars) {
        // Gives each star its place in the list, from 0, so the list must follow the order in
        // which the row lights up.
        star->Initialize(index++);
        star->SetIsActive(false);
        star->OnClicked.Subscribe(this, &RateUsPopup::Star_OnClicked);
    }
    // Off until a star is tapped, so the starting value of `lastActiveStarIndex_` is not taken for
    // a choice.
    setup_.rateButton->SetIsInteractable(false);
    setup_.closeButton->SetInteractable(true);
    setup_.closeButton->OnClick.Subscribe(this, &RateUsPopup::CloseButton_OnClick);
    setup_.rateButton->OnClicked.Subscribe(this, &RateUsPopup::RateButton_OnClick);
}

void RateUsPopup::Deinitialize(const ui::UiItemCallback& deinitializeCallback)
{
    for (RateUsStar* star : setup_.stars)
        star->OnClicked.Unsubscribe(this, &RateUsPopup::Star_OnClicked);
    setup_.closeButton->OnClick.Unsubscribe(this, &RateUsPopup::CloseButton_OnClick);
    setup_.rateButton->OnClicked.Unsubscribe(this, &RateUsPopup::RateButton_OnClick);

    UiPopup::Deinitialize(deinitializeCallback);
}

void RateUsPopup::OnDisable()
{
    AdvertisingLockReasons::SetLockedForRateUs(false);
    UiPopup::OnDisable();
}

void RateUsPopup::Star_OnClicked(RateUsStar& chosen)
{
    for (RateUsStar* star : setup_.stars)
        star->SetIsActive(star->Index() <= chosen.Index());
    ui::UiManager::PlayUiClickSound(true);
    lastActiveStarIndex_ = chosen.Index();
    setup_.rateButton->SetIsInteractable(true);
}

void RateUsPopup::RateButton_OnClick()
{
    ui::UiManager::PlayUiClickSound(true);
    // Indices start at 0: the fourth star gives 3 + 1 = 4 and opens the store, while the third
    // gives 3 and only closes the popup.
    if (lastActiveStarIndex_ + 1 >= MinStarsCountToOpenStore)
        Game().RateUs()->RateApp();
    // Turned off before hiding, so that a second tap does not call HideCurrent again.
    setup_.rateButton->SetIsInteractable(false);
    ui::Ui().PopupManager().HideCurrent();
}

void RateUsPopup::CloseButton_OnClick()
{
    ui::UiManager::PlayUiClickSound(true);
    setup_.closeButton->SetInteractable(false);
    ui::Ui().PopupManager().HideCurrent();
}

} // namespace game::shell
