#pragma once

#include "framework/host/storage/StorageService.h"

namespace framework::host {

/// Gives a host its storage service, ordered so that it saves after the application's handlers have paused.
class StorageServicePlugin final : public IAppHostPlugin {
public:
    explicit StorageServicePlugin(StorageServiceConfig config) : config_(std::move(config)) {}

    StorageServiceConfig& Config() { return config_; }

    AppHostLayer Layer() const override { return AppHostLayer::PostInternal; }
    void Setup(IAppHostBuilder& builder) override {}
    Task<> ConfigureAsync(IAppHost& host) override;
    Task<> RunAsync(IAppHost& host) override;

private:
    StorageServiceConfig config_;
};

namespace StorageServicePluginExtension {

IAppHostBuilder& AddStorageService(IAppHostBuilder& builder);
/// A builder without the plugin is a `KeyNotFoundError`.
IAppHostBuilder& ConfigureStorageService(IAppHostBuilder& builder,
                                         const std::function<void(StorageServiceConfig&)>& action);

} // namespace StorageServicePluginExtension

} // namespace framework::host
