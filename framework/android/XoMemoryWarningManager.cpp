/*
 * Passes the system's low-memory signal on to the registered callbacks. Registering and
 * unregistering both go through `Initialize` first, which makes the one subscription to the system
 * event.
 */
#include "framework/android/XoMemoryWarningManager.h"

#include "platform/device/Application.h"

namespace framework::android {

void XoMemoryWarningManager::RegisterMemoryWarning(const Callback<>& callback)
{
    Initialize();
    OnMemoryWarning.Subscribe(callback);
}

void XoMemoryWarningManager::UnregisterMemoryWarning(const Callback<>& callback)
{
    Initialize();
    OnMemoryWarning.Unsubscribe(callback);
}

void XoMemoryWarningManager::Initialize()
{
    static bool initialized = false;
    // `exchange` sets the flag and yields its old value, so only the first call subscribes.
    if (!std::exchange(initialized, true))
        Application::OnLowMemory.Subscribe(&MemoryWarningCallback);
}

void XoMemoryWarningManager::MemoryWarningCallback()
{
    OnMemoryWarning.Raise();
}

} // namespace framework::android
