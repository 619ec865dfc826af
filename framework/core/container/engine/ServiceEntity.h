#pragma once

#include "framework/core/container/engine/CallSite.h"

#include <mutex>

namespace framework::core {

/// One registration inside the container.
struct ServiceEntity {
    explicit ServiceEntity(const IServiceDescriptor& descriptor);

    bool Matches(const IServiceDescriptor& descriptor) const;

    /// The descriptor check of debug builds: throws when the registration could never work.
    void Validate() const;

    const ServiceLifetime lifetime;
    const std::vector<ServiceBinding> bindings;
    const ServiceType implementationType;
    const ServiceObject implementationInstance;
    const ServiceFactory implementationFactory;

    /// Re-entrant, so that a cycle is reported by the chain instead of deadlocking.
    std::recursive_mutex callSiteLock;
    std::shared_ptr<const CallSite> callSite;
};

/// Throws `InvalidCastError` unless the object is of the service type.
void ValidateServiceImplementation(ServiceType serviceType, const ServiceObject& object);

/// The entities bound to one abstraction, in binding order.
class ServiceEntityCollection {
public:
    /// This collection with the entity added; throws when the exclusive rule forbids the binding.
    ServiceEntityCollection CheckAndAdd(std::shared_ptr<ServiceEntity> entity, const ServiceBinding& binding) const;
    void Remove(const std::shared_ptr<ServiceEntity>& entity);

    bool IsEmpty() const { return serviceEntities_.empty(); }
    ServiceEntity& Last() const { return *serviceEntities_.back(); }
    auto begin() const { return serviceEntities_.begin(); }
    auto end() const { return serviceEntities_.end(); }

private:
    std::vector<std::shared_ptr<ServiceEntity>> serviceEntities_;
    ServiceBindingOptions serviceBindingOptions_ = ServiceBindingOptions::None;
};

} // namespace framework::core
