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
    /// program's exit status: without a display or OpenGL ES 3, it says so and fails before `start`.
    static int Run(const Setup& setup, const std::function<void()>& start);
};

} // namespace platform
