/*
 * Connects the shop's cards to the sounds, the currency display and the owner. FillItems hands out
 * the offers and listens for coin gifts, which go on to the currency controller. A click on the
 * close button only raises OnCloseRequested, and the owner decides what follows.
 */
#include "game/rewards/shop/ShopScreen.h"

#include "game/rewards/currency/CurrencyRewardSenderController.h"
#include "game/rewards/shop/ShopItem.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"

namespace game::rewards {

void ShopScreen::Initialize(const ui::UiItemCallback& initializeCallback)
{
    UiScreen::Initialize(initializeCallback);
    setup_.currencyController->Initialize();
    setup_.closeButton->OnClick.Subscribe(this, &ShopScreen::CloseButton_OnClicked);
}

void ShopScreen::Deinitialize(const ui::UiItemCallback& deinitializeCallback)
{
    setup_.currencyController->Deinitialize();
    setup_.closeButton->OnClick.UnsubscribeAll(this);
    for (ShopItem* item : setup_.shopItems) {
        // Unsubscribes from the card before shutting it down, mirroring FillItems.
        item->OnCurrencyAddingRequested.UnsubscribeAll(this);
        item->Deinitialize();
    }
    UiScreen::Deinitialize(deinitializeCallback);
}

void ShopScreen::FillItems(const std::vector<ShopItemData>& itemsData)
{
    for (size_t i = 0; i < setup_.shopItems.size(); ++i) {
        ShopItem& item = *setup_.shopItems[i];
        // Records match cards by position. Three cards with two records make at() throw on the
        // third, while surplus records are ignored.
        item.Initialize(itemsData.at(i));
        item.OnCurrencyAddingRequested.Subscribe(this, &ShopScreen::ShopItem_OnCurrencyAddingRequested);
    }
}

void ShopScreen::OnShown()
{
    UiScreen::OnShown();
    Game().Sounds()->Play(SoundsKeys::ShopEnter);
    // Cards take their sound from their data, so those not yet filled stay silent here.
    for (ShopItem* item : setup_.shopItems)
        item->OnShown();
}

void ShopScreen::CloseButton_OnClicked()
{
    OnCloseRequested.Raise(*this);
}

void ShopScreen::ShopItem_OnCurrencyAddingRequested(const RectTransform& source, int amount)
{
    setup_.currencyController->AddCurrency(source, amount);
}

} // namespace game::rewards
