/*
 * Implements the path-based service on one DataState, to which the listener calls are forwarded.
 * Instance registers a service of its own when none is cached, then asks the registry again for
 * the one to return.
 */
#include "framework/core/persistence/DataStateService.h"

#include "framework/core/services/Services.h"
#include "platform/storage/Preferences.h"

namespace framework::core {

IDataStateService& DataStateService::Instance()
{
    if (!Services::GetCachedService<IDataStateService>())
        Services::CreateServiceSingleton<IDataStateService, DataStateService>(std::make_shared<DataStateService>());
    return *Services::GetCachedService<IDataStateService>();
}

void DataStateService::InitializeService(IServiceContainer&, Callback<> onCompleteCallback, InitializationErrorCallback)
{
    // Values are read on the first Get, so start-up completes within this call.
    onCompleteCallback();
}

void DataStateService::Remove(const std::string& path)
{
    // Goes past CustomPlayerPrefs, whose DeleteKey would also save the store.
    Preferences::DeleteKey(path);
    state_.Remove(path);
}

void DataStateService::AddListener(std::string valueName, DataState::UpdateCallback callback)
{
    state_.AddListener(std::move(valueName), std::move(callback));
}

void DataStateService::RemoveListener(const std::string& valueName)
{
    state_.RemoveListener(valueName);
}

} // namespace framework::core
