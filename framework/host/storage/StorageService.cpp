/*
 * Finds the folder of each storage scope and holds the data sources of the running service.
 * `RunAsync` must come first, because the hub and the factory are null until it takes them from
 * the config, and both accessors throw before that. Scope folders do not depend on it. The Android
 * service gets its roots from static Java methods, and the generic one from the engine's `Files`.
 */
#include "framework/host/storage/StorageService.h"

#include "framework/host/data/DataSourceFactory.h"
#include "framework/host/data/DataSourceHub.h"
#include "platform/sdk/java/JavaVm.h"
#include "platform/storage/Files.h"

namespace framework::host {

namespace {

// The static local is built on the first call, so the Java class is not looked up before a path is
// needed.
const sdk::JavaClass& StorageServiceClass()
{
    static const sdk::JavaClass javaClass("org.kelvra.foundation.storage.StorageService");
    return javaClass;
}

// An empty `path` means that there is no answer yet, so Java is asked again after a call that gave
// none. The returned reference points into the service and lives only as long as it does.
const sdk::JavaText& AskOnce(sdk::JavaText& path, const char* method)
{
    if (!path)
        path = StorageServiceClass().CallStatic(method).As<sdk::JavaText>();
    return path;
}

/// An empty root would quietly put the player's data in the working directory.
const std::string& RequireRoot(const sdk::JavaText& path)
{
    if (!path)
        throw ArgumentNullError("rootPath");
    return *path;
}

const char* DirectoryOf(StorageScope scope)
{
    switch (scope) {
    case StorageScope::Roaming:
        return StorageServiceBase::RoamingDirectory;
    case StorageScope::Local:
        return StorageServiceBase::LocalDirectory;
    case StorageScope::Cache:
        return StorageServiceBase::CacheDirectory;
    // `Undefined` ends here, and so does a number cast to the enum that matches no scope.
    default:
        throw NotImplementedError(fmt::format("Unable to determine a root path for storage scope '${0}'", scope));
    }
}

template <class T>
T& RequireRunning(const std::shared_ptr<T>& part)
{
    if (!part)
        throw InvalidOperationError("The storage service is not running yet.");
    return *part;
}

} // namespace

StorageServiceConfig::StorageServiceConfig()
    : dataSources_(std::make_shared<DataSourceHub>()), dataSourceFactory_(std::make_shared<host::DataSourceFactory>())
{}

std::string StorageServiceBase::GetScopeDefaultLocation(const std::string& rootPath, StorageScope scope)
{
    // With the root "/data/app", `Roaming` gives "/data/app/Roaming". The folder is only named
    // here, not created.
    return std::filesystem::path(rootPath) / DirectoryOf(scope);
}

IDataSourceHub& StorageServiceBase::DataSources()
{
    return RequireRunning(dataSources_);
}

IDataSourceFactory& StorageServiceBase::DataSourceFactory()
{
    return RequireRunning(dataSourceFactory_);
}

// A pause that arrives before `RunAsync` throws, because `DataSources` refuses a null hub.
void StorageServiceBase::OnAppPause()
{
    DataSources().SaveAll();
}

Task<> StorageServiceBase::RunAsync(const StorageServiceConfig& config)
{
    // The hub is shared with the config, so sources added there later are seen here. A factory set
    // on the config after this point is not, since only the pointer was copied. An override must
    // call this method, as both fields are private.
    dataSources_ = config.DataSources();
    dataSourceFactory_ = config.DataSourceFactory();
    return Tasks::Completed();
}

const std::optional<std::string>& StorageServiceAndroid::InternalStoragePath()
{
    return AskOnce(internalStoragePath_, "getInternalStoragePath");
}

const std::optional<std::string>& StorageServiceAndroid::CacheStoragePath()
{
    return AskOnce(cacheStoragePath_, "getCacheStoragePath");
}

std::string StorageServiceAndroid::GetScopeLocation(StorageScope scope)
{
    // The cache root is already a folder for cache data, so it is used without the "Cache" level.
    // The other scopes become subfolders of the internal root.
    if (scope == StorageScope::Cache)
        return RequireRoot(CacheStoragePath());
    return GetScopeDefaultLocation(RequireRoot(InternalStoragePath()), scope);
}

std::string StorageServiceGeneric::GetScopeLocation(StorageScope scope)
{
    if (scope == StorageScope::Cache)
        return Files::CacheFolder();
    return GetScopeDefaultLocation(Files::DataFolder(), scope);
}

} // namespace framework::host
