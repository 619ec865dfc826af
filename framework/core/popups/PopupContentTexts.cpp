/*
 * Fills the text records of dialogs and picks one of a provider's two records by dialog type. The
 * With methods change the record in place and return it, so calls can be chained without a copy.
 */
#include "framework/core/popups/PopupContentTexts.h"

#include "framework/core/Errors.h"

namespace framework::core {

// Replaces all four texts: an empty argument clears its field and does not keep the old text.
void PopupContentTexts::UpdateAll(std::string newHeader, std::string newMessage, std::string firstButton,
                                  std::string secondButton)
{
    *this = {std::move(newHeader), std::move(newMessage), std::move(firstButton), std::move(secondButton)};
}

PopupContentTexts& PopupContentTexts::WithHeader(std::string text)
{
    header = std::move(text);
    return *this;
}

PopupContentTexts& PopupContentTexts::WithMessage(std::string text)
{
    message = std::move(text);
    return *this;
}

PopupContentTexts& PopupContentTexts::WithFirstButtonText(std::string text)
{
    firstButtonText = std::move(text);
    return *this;
}

PopupContentTexts& PopupContentTexts::WithSecondButtonText(std::string text)
{
    secondButtonText = std::move(text);
    return *this;
}

const PopupContentTexts* PrivacyPopupContentTexts::OfType(SystemPopupType systemPopupType) const
{
    switch (systemPopupType) {
    case SystemPopupType::None:
        return nullptr;
    case SystemPopupType::First:
        return &FirstSystemPopupContentTexts();
    case SystemPopupType::Second:
        return &SecondSystemPopupContentTexts();
    }
    // Reached only by a value outside the enumeration, such as one cast from a number.
    throw ArgumentOutOfRangeError("systemPopupType");
}

} // namespace framework::core
