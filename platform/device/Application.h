#pragma once

#include "platform/core/Event.h"
#include "platform/device/Screen.h"

#include <string>

namespace platform {

/// What the game asks of the display; the window reads it every frame.
struct DisplaySettings {
    int targetFrameRate = 60;
    int verticalSyncCount = 0;
    int antiAliasing = 0;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    /// Seconds, or -1 to keep the screen awake.
    int sleepTimeout = 0;
};

/// The running application as the device sees it. Events are raised on the main thread, on changes only.
class Application {
public:
    /// False before the pause hooks run, true after the resume hooks have.
    static inline Event<bool> OnVisibilityChanged;
    static inline Event<> OnLowMemory;
    static inline Event<bool> OnOnlineChanged;
    /// A link that passed `OpenUrl`'s check; the window hands it to the desktop.
    static inline Event<const std::string&> OnOpenUrl;

    static std::string Version();
    static std::string Identifier() { return "com.example.tunnelbreak"; }
    static std::string ProductName() { return "Tunnelbreak"; }
    /// True when the environment variable TUNNELBREAK_DEBUG is set.
    static bool IsDebugBuild();
    static DisplaySettings& Display();

    /// Asks to quit after this frame. Any thread.
    static void Quit();
    static bool IsQuitRequested();

    /// Opens an http, https or store link; anything else is logged and refused.
    static bool OpenUrl(const std::string& url);

    /// Any thread.
    static bool IsOnline();
    static void SetOnline(bool online);
};

} // namespace platform
