#include "framework/core/container/engine/ServiceEntity.h"

#include "framework/core/Errors.h"

#include <fmt/format.h>

namespace framework::core {

ServiceEntity::ServiceEntity(const IServiceDescriptor& descriptor)
    : lifetime(descriptor.Lifetime()), bindings(descriptor.Bindings()),
      implementationType(descriptor.ImplementationType()), implementationInstance(descriptor.ImplementationInstance()),
      implementationFactory(descriptor.ImplementationFactory())
{}

bool ServiceEntity::Matches(const IServiceDescriptor& descriptor) const
{
    return lifetime == descriptor.Lifetime() && implementationType == descriptor.ImplementationType() &&
           implementationInstance == descriptor.ImplementationInstance() &&
           implementationFactory == descriptor.ImplementationFactory() && bindings == descriptor.Bindings();
}

void ServiceEntity::Validate() const
{
    if (!implementationType)
        throw ArgumentNullError("ImplementationType");
    if (bindings.empty())
        throw ArgumentError("Bindings is null or empty.");

    if (implementationInstance.IsSet()) {
        ValidateServiceImplementation(implementationType, implementationInstance);
        if (implementationFactory)
            throw InvalidOperationError("Ambiguous between ImplementationInstance and ImplementationFactory.");
        if (lifetime != ServiceLifetime::Singleton)
            throw InvalidOperationError(
                "A service implementation defined by ImplementationInstance can only be a singleton.");
    } else if (!implementationFactory && !implementationType.IsInstantiable()) {
        throw ArgumentError(
            fmt::format("Cannot instantiate implementation type '{0}'.", implementationType.FullName()));
    }

    for (const ServiceBinding& binding : bindings) {
        if (!binding.type.IsAssignableFrom(implementationType))
            throw InvalidCastError(fmt::format("A service of type '{0}' cannot be resolved by type '{1}'. Ensure the "
                                               "service of type '{0}' inherits all required abstractions.",
                                               implementationType.DisplayName(), binding.type.DisplayName()));
    }
}

void ValidateServiceImplementation(ServiceType serviceType, const ServiceObject& object)
{
    if (object && !serviceType.IsAssignableFrom(object.Type()))
        throw InvalidCastError(
            fmt::format("A service type '{0}' is not assignable from service implementation type '{1}'.",
                        serviceType.DisplayName(), object.Type().DisplayName()));
}

ServiceEntityCollection ServiceEntityCollection::CheckAndAdd(std::shared_ptr<ServiceEntity> entity,
                                                             const ServiceBinding& binding) const
{
    if (serviceBindingOptions_ == ServiceBindingOptions::Exclusive)
        throw InvalidOperationError(
            fmt::format("Unable to make a binding between a service of type '{0}' and a service abstraction of type "
                        "'{1}' because the abstraction is already reserved by another service and marked as exclusive.",
                        entity->implementationType.DisplayName(), binding.type.DisplayName()));
    if (binding.options == ServiceBindingOptions::Exclusive && !IsEmpty())
        throw InvalidOperationError(
            fmt::format("Unable to make an exclusive binding between a service of type '{0}' and a service abstraction "
                        "of type '{1}' because the abstraction is already reserved by other services.",
                        entity->implementationType.DisplayName(), binding.type.DisplayName()));

    ServiceEntityCollection result = *this;
    result.serviceEntities_.push_back(std::move(entity));
    result.serviceBindingOptions_ = binding.options;
    return result;
}

void ServiceEntityCollection::Remove(const std::shared_ptr<ServiceEntity>& entity)
{
    std::erase(serviceEntities_, entity);
}

} // namespace framework::core
