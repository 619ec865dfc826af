#pragma once

#include "framework/android/HookedEvent.h"

namespace framework::android {

struct XoAndroidButtonOnPopup {
    enum class ButtonIndex { Positive = 0, Negative = 1, Neutral = 2 };

    std::string label;
    /// Runs on the Java thread that reports the press.
    Callback<> clickCallback;
    ButtonIndex index = ButtonIndex::Positive;
};

/// The application's Android activity: its toasts, dialogs, visibility and install referrer.
class XoActivity {
public:
    /// False is raised inside the Java report, before the application is suspended. True follows on the main loop,
    /// unless the activity is hidden again first.
    static HookedEvent<bool> OnChangeVisibleState;

    static void SetDebugEnable(bool value);
    static void ShowToast(const std::string& text);
    /// A later button replaces an earlier one of the same index.
    static void ShowPopup(const std::string& title, const std::string& message, bool isCancelable,
                          const std::vector<XoAndroidButtonOnPopup>& buttons, bool isBoldAcceptButton);
    static bool IsNeedUpdate();

    static void ProcessReferrer();
    static bool IsReferrerInfoValid();
    static std::string ReferrerScheme();
    static std::string ReferrerInfo();
    static std::string ReferrerString();

private:
    static void HookVisibleState();
    static void InvokeOnChangeVisibleState(bool isVisible);
};

} // namespace framework::android
