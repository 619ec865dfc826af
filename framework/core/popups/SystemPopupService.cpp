/*
 * Forwards dialog requests to the static Android bridge and keeps nothing itself. The bridge is
 * initialized during service startup, and the callbacks of the dialogs with buttons are handed
 * over to it.
 */
#include "framework/core/popups/SystemPopupService.h"

#include "framework/android/XoSystemPopupManager.h"

namespace framework::core {

using android::XoSystemPopupManager;

void SystemPopupService::InitializeService(IServiceContainer&, Callback<> onCompleteCallback,
                                           InitializationErrorCallback)
{
    // Comes before the completion callback, so that whoever was waiting for this service finds the
    // bridge initialized. The callback runs before this method returns.
    XoSystemPopupManager::Initialize();
    onCompleteCallback();
}

void SystemPopupService::ShowPopupWithoutButtons(const std::string& title, const std::string& message)
{
    XoSystemPopupManager::ShowPopupWithoutButtons(title, message);
}

void SystemPopupService::HidePopupWithoutButtons()
{
    XoSystemPopupManager::HidePopupWithoutButtons();
}

void SystemPopupService::ShowPopUp(const std::string& title, const std::string& message, const std::string& buttonTitle,
                                   Callback<> callback)
{
    // The callback is moved on, so this service holds nothing that it could call later.
    XoSystemPopupManager::ShowPopUp(title, message, buttonTitle, std::move(callback));
}

void SystemPopupService::ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                                 const std::string& firstButtonTitle,
                                                 const std::string& secondButtonTitle, Callback<> firstButtonCallback,
                                                 Callback<> secondButtonCallback, bool isVerticalLayout)
{
    // The interface has no parameter for this, so the bridge is asked for a bold second button in
    // every two-button dialog from here.
    constexpr bool kIsSecondButtonBold = true;
    XoSystemPopupManager::ShowPopUpWithTwoButtons(title, message, firstButtonTitle, secondButtonTitle,
                                                  std::move(firstButtonCallback), std::move(secondButtonCallback),
                                                  isVerticalLayout, kIsSecondButtonBold);
}

} // namespace framework::core
