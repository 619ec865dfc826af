#pragma once

#include "framework/Vocabulary.h"

#include <optional>

namespace framework::android {

/// The system's own dialogs. Everything but `Initialize` throws `InvalidOperationError` before it. Main thread only.
class XoSystemPopupManager {
public:
    using Text = std::optional<std::string>;

    static constexpr const char* NoSystemPopupManagerText = "XoSystemPopupManager: You need to Initialize() it first!";

    static void Initialize();

    /// The player cannot close it.
    static void ShowPopupWithoutButtons(const Text& title, const Text& message);

    // Android has no counterpart of these three: they show and hide nothing, and never call back.
    static void HidePopupWithoutButtons();
    static void ShowPopUp(const Text& title, const Text& message, const Text& buttonTitle, const Callback<>& callback);
    static void ShowPopUpWithTwoButtons(const Text& title, const Text& message, const Text& firstButtonTitle,
                                        const Text& secondButtonTitle, const Callback<>& firstButtonCallback,
                                        const Callback<>& secondButtonCallback, bool isVerticalLayout = false,
                                        bool isSecondButtonBold = false);

    /// Keeps a callback for native code, which names it by the returned key; an empty callback gives no key.
    static std::string CheckCallback(const Callback<>& callback);
    /// Native code's entry: runs the callback of that key, once.
    static void PopUpManagerCallback(const std::string& callbackName);

private:
    static void CheckInitialization();
    static std::string CheckText(const Text& value);
};

} // namespace framework::android
