#pragma once

#include "framework/host/app/IAppHost.h"

namespace framework::host {

/// The one active host of the process. Being attached keeps a host alive.
class AppHost {
public:
    /// Null while no host is active.
    static IAppHost* Instance();
    /// The active host, or an `InvalidOperationError`.
    static IAppHost& RequiredInstance();

    static void AttachAppHost(std::shared_ptr<IAppHost> host);
    static void DetachAppHost(const IAppHost& host);

    /// A builder that already holds the storage plugin.
    static std::unique_ptr<IAppHostBuilder> CreateDefault();
};

namespace AppHostBuilderExtension {

/// A failed start is logged, and does not fail the returned task.
Task<> BuildAndRunAsync(IAppHostBuilder& builder, std::shared_ptr<IAppLifecycleHandler> handler = nullptr);
/// Ends after `task` has, and its error has been logged.
Task<> ApplyEngineExceptionLogger(Task<> task);

} // namespace AppHostBuilderExtension

} // namespace framework::host
