/*
 * Lets callers show and hide the platform's dialogs without knowing what draws them. One kind has
 * no buttons and is ended by the caller; the others take one callback for each button.
 */
#pragma once

#include "framework/Vocabulary.h"

#include <string>

namespace framework::core {

/// The platform's own dialogs.
class ISystemPopupService {
public:
    virtual ~ISystemPopupService() = default;

    /// The user cannot close it.
    virtual void ShowPopupWithoutButtons(const std::string& title, const std::string& message) = 0;
    // Has to follow the show when the wait is over, on failure paths too, or the dialog stays up.
    virtual void HidePopupWithoutButtons() = 0;
    virtual void ShowPopUp(const std::string& title, const std::string& message, const std::string& buttonTitle,
                           Callback<> callback) = 0;
    virtual void ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                         const std::string& firstButtonTitle, const std::string& secondButtonTitle,
                                         Callback<> firstButtonCallback, Callback<> secondButtonCallback,
                                         bool isVerticalLayout) = 0;
};

} // namespace framework::core
