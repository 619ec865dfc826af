#pragma once

#include "framework/core/container/ServiceContainer.h"
#include "framework/core/container/engine/ServiceEntity.h"
#include "framework/core/container/engine/ServiceProviderEngineScope.h"

namespace framework::core {

class CallSiteChain;

/// The inside of a `ServiceContainer`: its registrations and its root scope.
class ServiceProviderEngine final : public IServiceContainer {
public:
    explicit ServiceProviderEngine(ServiceContainerOptions options);

    using IServiceProvider::GetService;

    int Count() const override;
    void AddService(const IServiceDescriptor& descriptor) override;
    bool RemoveService(const IServiceDescriptor& descriptor) override;
    ServiceObject GetService(ServiceType type) override;
    std::unique_ptr<IServiceScope> CreateScope() override;
    void Dispose() override;

    ServiceObject GetService(ServiceType type, ServiceProviderEngineScope& scope);

    /// A copy, so that resolving needs no container lock.
    ServiceEntityCollection GetServiceEntityCollection(ServiceType abstraction) const;
    /// The entity's call site, built on first use. A build that throws stores nothing.
    std::shared_ptr<const CallSite> GetServiceCallSite(ServiceEntity& entity, CallSiteChain& chain);

    const ServiceContainerOptions& Options() const { return options_; }
    ServiceProviderEngineScope& RootScope() { return rootScope_; }

private:
    template <class Abstraction>
    void AddBuiltIn();
    void Bind(const std::shared_ptr<ServiceEntity>& entity);
    void ThrowIfDisposed() const;

    mutable std::recursive_mutex lock_;
    std::map<std::type_index, std::shared_ptr<ServiceEntity>> implementations_;
    std::map<std::type_index, ServiceEntityCollection> bindings_;
    std::atomic<bool> isDisposed_ = false;
    const ServiceContainerOptions options_;
    ServiceProviderEngineScope rootScope_;
};

} // namespace framework::core
