#pragma once

#include "framework/core/container/IServiceContainer.h"

namespace framework::core {

class ServiceProviderEngine;

enum class ServiceContainerMode { RuntimeMultiThread = 0 };

/// How a container builds and keeps its services.
struct ServiceContainerOptions {
    ServiceContainerMode mode = ServiceContainerMode::RuntimeMultiThread;
    /// Transient objects are disposed with the scope they were made in.
    bool captureDisposableTransientServices = false;
    /// A constructor parameter that nothing is bound to receives an empty value.
    bool allowToInjectDefaults = false;
};

/// The service container. Its lookups resolve in the root scope.
class ServiceContainer final : public IServiceContainer {
public:
    explicit ServiceContainer(ServiceContainerOptions options = {});
    ~ServiceContainer() override;

    using IServiceProvider::GetService;

    int Count() const override;
    void AddService(const IServiceDescriptor& descriptor) override;
    bool RemoveService(const IServiceDescriptor& descriptor) override;
    ServiceObject GetService(ServiceType type) override;
    std::unique_ptr<IServiceScope> CreateScope() override;
    void Dispose() override;

private:
    std::unique_ptr<ServiceProviderEngine> engine_;
};

} // namespace framework::core
