/*
 * Decides during start-up whether the application may go on, by looking for the A/B record that
 * can switch it off. Exactly one of the two callbacks is called.
 */
#include "framework/core/abtest/RemoteAvailabilityService.h"

#include "framework/core/abtest/IAbTestService.h"
#include "framework/core/container/IServiceContainer.h"
#include "framework/core/debug/CustomDebug.h"
#include "framework/core/popups/ISystemPopupService.h"

namespace framework::core {

void RemoteAvailabilityService::InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                                                  InitializationErrorCallback onErrorCallback)
{
    const auto abTests = container.GetService<IAbTestService>();
    const auto availability = abTests ? abTests->GetTestData<RemoteAvailabilityAbTestData>() : nullptr;
    // Only an explicit refusal blocks: with no A/B service or no record the application runs.
    if (!availability || availability->isApplicationEnabled) {
        CustomDebug::Log("Application is allowed to run");
        onCompleteCallback();
        return;
    }

    // The popup service may be absent; the failure is reported all the same.
    if (const auto popups = container.GetService<ISystemPopupService>())
        popups->ShowPopupWithoutButtons("Error", "Sorry, this game is unavailable in your country");
    CustomDebug::LogError("Application is not allowed to run");
    onErrorCallback(*this, InitializationStatus::Failed);
}

} // namespace framework::core
