/*
 * Fills a popup with one prize's icon, header and sound. `Present` hands the popup manager a
 * callback that runs the two-argument `Initialize` on the popup, while the one-argument overload
 * connects the close button and `Deinitialize` disconnects it. Closing goes through the popup
 * manager, and the hidden callbacks carry what has to follow.
 */
#include "game/rewards/NewItemPopup.h"

#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/ui/UiManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace game::rewards {
namespace {

// Null for a rareness without a sound of its own, which the caller takes as silence.
const char* SoundOf(ShopItemRareness rareness)
{
    switch (rareness) {
    case ShopItemRareness::Common:
        return SoundsKeys::item_common;
    case ShopItemRareness::Rare:
        return SoundsKeys::item_rare;
    case ShopItemRareness::Epic:
        return SoundsKeys::item_epic;
    default:
        return nullptr;
    }
}

} // namespace

void NewItemPopup::Present(ContentRewardPtr reward, Callback<> hiddenCallback)
{
    const auto initialize = [reward, hiddenCallback](NewItemPopup* popup) {
        popup->Initialize(reward, false);
        popup->AddHidenCallback(hiddenCallback);
    };
    ui::Ui().PopupManager().Show<NewItemPopup>(ui::UiPopupType::NewItem, false, Unowned(initialize));
}

void NewItemPopup::Initialize(const ui::UiItemCallback& initializeCallback)
{
    UiPopup::Initialize(initializeCallback);
    setup_.closeButton->OnClick.Subscribe(this, &NewItemPopup::CloseButton_OnClicked);
}

void NewItemPopup::Deinitialize(const ui::UiItemCallback& deinitializeCallback)
{
    setup_.closeButton->OnClick.UnsubscribeAll(this);
    UiPopup::Deinitialize(deinitializeCallback);
}

void NewItemPopup::Initialize(const ContentRewardPtr& contentReward, bool giveOnClose)
{
    setup_.itemImage->SetSprite(contentReward->Icon());
    setup_.headerLabel->SetText(contentReward->HeaderText());

    // The reward's concrete type picks the layout: anything but coins switches both currency roots
    // off and gets the filler text.
    const bool isCoins = dynamic_cast<const SoftCurrencyReward*>(contentReward.get()) != nullptr;
    setup_.currencyCounterRoot->SetActive(isCoins);
    setup_.currencyRewardLabelRoot->SetActive(isCoins);
    setup_.currencyRewardLabel->SetText(isCoins ? contentReward->Name() : "-1");

    if (const char* sound = SoundOf(contentReward->Rareness()))
        Game().Sounds()->Play(sound);
    // The lambda copies the pointer, because the reference parameter is gone by the time the popup
    // hides.
    if (giveOnClose)
        AddHidenCallback({this, [contentReward] { contentReward->Give(); }});
}

void NewItemPopup::CloseButton_OnClicked()
{
    ui::UiManager::PlayUiClickSound(true);
    ui::Ui().PopupManager().HideCurrent();
}

} // namespace game::rewards
