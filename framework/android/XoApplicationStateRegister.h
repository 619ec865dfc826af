#pragma once

#include "framework/android/HookedEvent.h"

namespace framework::android {

/// The one event that tells whether the player can see the application.
class XoApplicationStateRegister {
public:
    /// True just before the application is suspended; false at the first scheduler update after its return.
    static HookedEvent<bool> OnApplicationEnteredBackground;

private:
    static void HookActivity();
    static void ApplicationChangedState(bool isVisible);
};

} // namespace framework::android
