/*
 * Connects the settings controls to the saved statistics and to the managers that act on them.
 * Opening copies the saved state into the toggles and then subscribes; each toggle afterwards
 * writes its new state to the statistics and to the live manager. Closing may pass through an
 * interstitial, and the terms link needs a connection. Deinitialize undoes the subscriptions
 * before the base class finishes.
 */
#include "game/ui/popups/SettingsPopup.h"

#include "framework/advertising/AdTypes.h"
#include "framework/core/debug/CustomDebug.h"
#include "framework/core/services/IPrivacyManager.h"
#include "framework/core/services/Services.h"
#include "game/shell/ads/AdvertisingAbTestData.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/feedback/TapticManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/CommonStatistics.h"
#include "game/ui/UiManager.h"
#include "game/ui/popups/PopupManager.h"
#include "platform/device/Application.h"

namespace game::ui {

void SettingsPopup::Initialize(const UiItemCallback& initializeCallback)
{
    UiPopup::Initialize(initializeCallback);
    // The toggles get their saved state before the handlers are subscribed, so this setup cannot
    // play a click or write the statistics back.
    setup_.vibroButton->SetIsActive(CommonStats().IsTapticEnabled());
    setup_.soundButton->SetIsActive(CommonStats().IsSoundsEnabled());
    const IPrivacyManager* const privacy = Services::PrivacyManager();
    // The root stays hidden when there is no privacy manager, and the click handler relies on that
    // when it uses the manager without a null check.
    setup_.termsAndPolicyButtonRoot->SetActive(privacy && privacy->IsPrivacyButtonAvailable());

    setup_.vibroButton->OnStateChanged.Subscribe(this, &SettingsPopup::VibroButton_OnStateChanged);
    setup_.soundButton->OnStateChanged.Subscribe(this, &SettingsPopup::SoundButton_OnStateChanged);
    setup_.closeButton->OnClick.Subscribe(this, &SettingsPopup::CloseButton_OnClick);
    setup_.termsAndPolicyButton->OnClick.Subscribe(this, &SettingsPopup::TermsAndPolicyButton_OnClick);
}

void SettingsPopup::Deinitialize(const UiItemCallback& deinitializeCallback)
{
    setup_.vibroButton->OnStateChanged.UnsubscribeAll(this);
    setup_.soundButton->OnStateChanged.UnsubscribeAll(this);
    setup_.closeButton->OnClick.UnsubscribeAll(this);
    setup_.termsAndPolicyButton->OnClick.UnsubscribeAll(this);
    UiPopup::Deinitialize(deinitializeCallback);
}

void SettingsPopup::VibroButton_OnStateChanged(ToggleButton&, bool isActive)
{
    UiManager::PlayUiClickSound(true);
    CommonStats().SetIsTapticEnabled(isActive);
    Game().Taptic()->ToogleTapticAvailability(isActive);
}

void SettingsPopup::SoundButton_OnStateChanged(ToggleButton&, bool isActive)
{
    SoundsManager& sounds = *Game().Sounds();
    if (isActive)
        sounds.UnpauseAll();
    else
        sounds.PauseAll();
    // The click is requested after the pause or unpause and before the availability changes, so
    // that it is not among the sounds just paused.
    UiManager::PlayUiClickSound(true);
    CommonStats().SetIsSoundsEnabled(isActive);
    sounds.ToogleSoundAvailability(isActive);
}

void SettingsPopup::CloseButton_OnClick()
{
    UiManager::PlayUiClickSound(true);
    AfterInterstitial(
        framework::advertising::AdPlacementType::SettingsClose, [] { Ui().PopupManager().HideCurrent(); },
        AdvertisingAbTestData::Instance().isNeedShowSettingsCloseInterstitials);
}

void SettingsPopup::TermsAndPolicyButton_OnClick()
{
    UiManager::PlayUiClickSound(true);
    if (!Application::IsOnline()) {
        // With an empty message the manager shows its no-connection popup, or the fallback text.
        // The empty callback means that nobody waits for the result.
        PopupManager::Instance()->ShowMessagePopup({}, {}, &Ui().ScreenManager().ActiveItemsRoot());
        return;
    }
    // The lambda captures nothing of this popup, so the answer may arrive after the popup has
    // closed.
    Services::PrivacyManager()->GetTermsAndPolicyURI([](bool success, const std::string& url) {
        if (success)
            Application::OpenUrl(url);
        else
            CustomDebug::Log("Failed to show terms and policy.");
    });
}

} // namespace game::ui
