#pragma once

#include "framework/Vocabulary.h"

#include <string>

namespace framework::core {

/// The texts of one dialog.
struct PopupContentTexts {
    void UpdateAll(std::string newHeader, std::string newMessage, std::string firstButton, std::string secondButton);
    PopupContentTexts& WithHeader(std::string text);
    PopupContentTexts& WithMessage(std::string text);
    PopupContentTexts& WithFirstButtonText(std::string text);
    PopupContentTexts& WithSecondButtonText(std::string text);

    std::string header;
    std::string message;
    std::string firstButtonText;
    std::string secondButtonText;
};

NAMED_ENUM(SystemPopupType, None, First, Second);

/// Provides the texts of the two privacy dialogs.
class IPrivacyPopupContentTexts {
public:
    Event<> OnSystemPopupsContentTextsChanged;

    virtual ~IPrivacyPopupContentTexts() = default;

    virtual const PopupContentTexts& FirstSystemPopupContentTexts() const = 0;
    virtual const PopupContentTexts& SecondSystemPopupContentTexts() const = 0;
    /// Null for None.
    virtual const PopupContentTexts* OfType(SystemPopupType systemPopupType) const = 0;
};

/// Base of a provider: it has only its two records to add.
class PrivacyPopupContentTexts : public IPrivacyPopupContentTexts {
public:
    const PopupContentTexts* OfType(SystemPopupType systemPopupType) const final;
};

} // namespace framework::core
