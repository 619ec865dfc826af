#pragma once

#include "framework/host/app/IAppLifecycleDispatcher.h"
#include "framework/host/storage/StorageScope.h"

namespace framework::host {

class IDataSourceFactory;
class IDataSourceHub;

/// Where each kind of data lives, and which data sources exist.
class IStorageService {
public:
    virtual ~IStorageService() = default;

    /// Both are an `InvalidOperationError` until the service runs.
    virtual IDataSourceHub& DataSources() = 0;
    virtual IDataSourceFactory& DataSourceFactory() = 0;
    /// An absolute folder, which may not exist yet. `Undefined` is a `NotImplementedError`.
    virtual std::string GetScopeLocation(StorageScope scope) = 0;
};

/// What the builder hands to the service: an empty hub and the default factory, until they are changed.
class StorageServiceConfig {
public:
    StorageServiceConfig();

    const std::shared_ptr<IDataSourceHub>& DataSources() const { return dataSources_; }
    const std::shared_ptr<IDataSourceFactory>& DataSourceFactory() const { return dataSourceFactory_; }
    void SetDataSourceFactory(std::shared_ptr<IDataSourceFactory> factory) { dataSourceFactory_ = std::move(factory); }

private:
    std::shared_ptr<IDataSourceHub> dataSources_;
    std::shared_ptr<IDataSourceFactory> dataSourceFactory_;
};

/// The service, all but its folders. It saves every data source at each pause.
class StorageServiceBase : public IStorageService, public IAppLifecycleHandler {
public:
    static constexpr const char* RoamingDirectory = "Roaming";
    static constexpr const char* LocalDirectory = "Local";
    static constexpr const char* CacheDirectory = "Cache";

    static std::string GetScopeDefaultLocation(const std::string& rootPath, StorageScope scope);

    IDataSourceHub& DataSources() override;
    IDataSourceFactory& DataSourceFactory() override;

    void OnAppLaunch() override {}
    void OnAppResume() override {}
    void OnAppPause() override;
    void OnAppQuit() override {}

    virtual Task<> RunAsync(const StorageServiceConfig& config);

private:
    std::shared_ptr<IDataSourceHub> dataSources_;
    std::shared_ptr<IDataSourceFactory> dataSourceFactory_;
};

/// Asks the Java side for its two roots, and keeps the answers.
class StorageServiceAndroid final : public StorageServiceBase {
public:
    const std::optional<std::string>& InternalStoragePath();
    const std::optional<std::string>& CacheStoragePath();
    std::string GetScopeLocation(StorageScope scope) override;

private:
    std::optional<std::string> internalStoragePath_;
    std::optional<std::string> cacheStoragePath_;
};

/// Uses the engine's data and cache folders.
class StorageServiceGeneric final : public StorageServiceBase {
public:
    std::string GetScopeLocation(StorageScope scope) override;
};

} // namespace framework::host
