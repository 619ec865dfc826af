/*
 * Holds the active host in one shared pointer, and starts hosts from a builder. A host attaches
 * itself when its run begins and detaches when it quits, so a lookup outside that span finds
 * nothing. Starting goes through a wrapper task that reports the end of the start but not its
 * failure.
 */
#include "framework/host/app/AppHost.h"

#include "framework/core/Errors.h"
#include "framework/host/app/CommonAppHostBuilder.h"
#include "framework/host/storage/StorageServicePlugin.h"
#include "platform/core/Log.h"

#include <unistd.h>

namespace framework::host {

namespace {

std::shared_ptr<IAppHost> activeHost;

} // namespace

IAppHost* AppHost::Instance()
{
    return activeHost.get();
}

IAppHost& AppHost::RequiredInstance()
{
    if (!activeHost)
        throw InvalidOperationError("No application host is active.");
    return *activeHost;
}

void AppHost::AttachAppHost(std::shared_ptr<IAppHost> host)
{
    // Attaching the same host again is accepted and changes nothing.
    if (activeHost && activeHost != host)
        throw InvalidOperationError("Another application host is already active.");
    activeHost = std::move(host);
}

void AppHost::DetachAppHost(const IAppHost& host)
{
    // This may release the last reference, so a caller that goes on using the host must hold its
    // own.
    if (activeHost.get() == &host)
        activeHost.reset();
    else
        Log::Warning("Failed to detach application host because it is not attached.");
}

std::unique_ptr<IAppHostBuilder> AppHost::CreateDefault()
{
    auto builder = std::make_unique<CommonAppHostBuilder>();
    StorageServicePluginExtension::AddStorageService(*builder);
    return builder;
}

Task<> AppHostBuilderExtension::BuildAndRunAsync(IAppHostBuilder& builder,
                                                 std::shared_ptr<IAppLifecycleHandler> handler)
{
    // Only a temporary holds the built host here; attaching in `RunAsync` is what keeps it alive
    // afterwards.
    return ApplyEngineExceptionLogger(builder.AddAppLifecycleHandler(std::move(handler)).Build()->RunAsync());
}

Task<> AppHostBuilderExtension::ApplyEngineExceptionLogger(Task<> task)
{
    const TaskSource<> logged;
    task.Then(Unowned([task, logged] {
        Log::Info("Thread Id = {0}", ::gettid());
        // Comes before `SetResult`, so the error is dealt with before whoever awaits the returned
        // task goes on.
        task.Forget();
        logged.SetResult();
    }));
    return logged.GetTask();
}

} // namespace framework::host
