/*
 * Gives one object two roles: startup initializes it as an IInitializableService, and callers use
 * it as an ISystemPopupService. It has no fields, so whatever is known about a visible dialog is
 * known to the bridge.
 */
#pragma once

#include "framework/core/popups/ISystemPopupService.h"
#include "framework/core/startup/IInitializableService.h"

namespace framework::core {

/// Dialogs through the Android bridge. It can show only the popup without buttons: the others never call back.
class SystemPopupService final : public IInitializableService, public ISystemPopupService {
public:
    using InitQueueService = InitQueueServiceAttribute<-300, ISystemPopupService>;

    // Calls onCompleteCallback before it returns, and does not use the container or
    // onErrorCallback.
    void InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                           InitializationErrorCallback onErrorCallback) override;

    void ShowPopupWithoutButtons(const std::string& title, const std::string& message) override;
    void HidePopupWithoutButtons() override;
    // Since the callback does not come, no flow may wait for it to go on.
    void ShowPopUp(const std::string& title, const std::string& message, const std::string& buttonTitle,
                   Callback<> callback) override;
    void ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                 const std::string& firstButtonTitle, const std::string& secondButtonTitle,
                                 Callback<> firstButtonCallback, Callback<> secondButtonCallback,
                                 bool isVerticalLayout) override;
};

} // namespace framework::core
