#pragma once

#include <functional>
#include <string>

namespace platform {

/// The desktop window that stands for the phone: it feeds `Input`, runs `Engine` and shows its frames.
class Window {
public:
    struct Setup {
        std::string title;
        /// A shipped image; a missing one leaves the desktop's default.
        std::string icon;
    };

    /// Opens the window, calls `start`, runs frames until the application quits and shuts the engine down. Returns the
    /// program's exit status: without a display or OpenGL ES 3, it says so, on standard error and in a notice, and
    /// fails before `start`.
    static int Run(const Setup& setup, const std::function<void()>& start);
    /// Tells the player why the program stops, in a small window of its own that stays until it is closed. It is
    /// drawn with the interface's typeface and needs no graphics driver; the desktop's message box stands in only when
    /// the typeface cannot be read. This returns at once, so that whoever started the program learns of the failure
    /// without waiting. Without a display it shows nothing. Call it while no window of `Run` is open.
    static void ShowNotice(const std::string& title, const std::string& message);
};

} // namespace platform
