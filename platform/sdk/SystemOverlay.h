#pragma once

#include "platform/core/Callback.h"

#include <string>
#include <vector>

namespace platform::sdk {

struct SystemDialog {
    struct Choice {
        /// The name of the button's object.
        std::string name;
        std::string label;
        bool isBold = false;
        Callback<> onClick;
    };

    std::string title;
    std::string message;
    /// Whether a press beside the dialog closes it. Any of its buttons does.
    bool isCancelable = false;
    /// From right to left.
    std::vector<Choice> buttons;
};

/// What the phone itself would draw over the game. It runs on unscaled time and may be asked from any thread.
class SystemOverlay {
public:
    /// Shows for two seconds near the bottom of the screen, in place of an earlier toast. It stops no press.
    static void ShowToast(std::string text);
    /// Shields the game until it is closed.
    static void ShowDialog(SystemDialog dialog);
};

} // namespace platform::sdk
