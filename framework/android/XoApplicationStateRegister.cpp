/*
 * Turns the activity's visibility changes into one event with the opposite sense: visible `true`
 * is raised as `false`. `HookActivity` is handed to the event as its hook and links it to the
 * activity.
 */
#include "framework/android/XoApplicationStateRegister.h"

#include "framework/android/XoActivity.h"

namespace framework::android {

HookedEvent<bool> XoApplicationStateRegister::OnApplicationEnteredBackground(&HookActivity);

void XoApplicationStateRegister::HookActivity()
{
    static bool isInitialized = false;
    // A second subscription would raise the event twice for each change.
    if (isInitialized)
        return;
    XoActivity::OnChangeVisibleState.Subscribe(&ApplicationChangedState);
    isInitialized = true;
}

void XoApplicationStateRegister::ApplicationChangedState(bool isVisible)
{
    OnApplicationEnteredBackground.Raise(!isVisible);
}

} // namespace framework::android
