/*
 * Puts the storage service into a host in two steps. `ConfigureAsync` registers it in the
 * container, and `RunAsync` later fetches it, adds it to the lifecycle handlers and starts it with
 * the config kept by the plugin. The builder functions create that config and let callers change
 * it beforehand.
 */
#include "framework/host/storage/StorageServicePlugin.h"

#include "framework/core/Errors.h"
#include "framework/core/container/ServiceDescriptorExtensions.h"

namespace framework::host {

namespace {

constexpr int kLifecycleOrder = -1000;

} // namespace

Task<> StorageServicePlugin::ConfigureAsync(IAppHost& host)
{
    AddSingletonService<StorageServiceAndroid, IStorageService>(host.ServiceContainer(),
                                                                ServiceBindingOptions::Exclusive);
    return Tasks::Completed();
}

Task<> StorageServicePlugin::RunAsync(IAppHost& host)
{
    // `IStorageService` has neither the lifecycle methods nor `RunAsync`, so the cast is needed. A
    // replacement registered in the container must derive from `StorageServiceBase` too.
    const auto service =
        std::dynamic_pointer_cast<StorageServiceBase>(host.ServiceContainer().GetRequiredService<IStorageService>());
    if (!service)
        throw InvalidCastError("The storage service does not derive from StorageServiceBase.");
    AppLifecycleDispatcherExtensions::Add(host.AppLifecycleDispatcher(), service, Layer(), kLifecycleOrder);
    return service->RunAsync(config_);
}

IAppHostBuilder& StorageServicePluginExtension::AddStorageService(IAppHostBuilder& builder)
{
    // The config creates its hub at once, so data sources can be added before the service exists.
    return builder.AddPlugin(std::make_shared<StorageServicePlugin>(StorageServiceConfig()));
}

IAppHostBuilder&
StorageServicePluginExtension::ConfigureStorageService(IAppHostBuilder& builder,
                                                       const std::function<void(StorageServiceConfig&)>& action)
{
    // The action changes the plugin's own config, so it has to run before `RunAsync` hands that
    // config to the service.
    action(builder.GetPlugin<StorageServicePlugin>().Config());
    return builder;
}

} // namespace framework::host
