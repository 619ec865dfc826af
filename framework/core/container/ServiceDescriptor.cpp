#include "framework/core/container/ServiceDescriptor.h"

namespace framework::core {

ServiceDescriptor::ServiceDescriptor(ServiceLifetime lifetime, ServiceType implementationType,
                                     std::vector<ServiceBinding> bindings, ServiceFactory implementationFactory)
    : lifetime_(lifetime), implementationType_(implementationType), abstractions_(std::move(bindings)),
      implementationFactory_(std::move(implementationFactory))
{}

ServiceDescriptor::ServiceDescriptor(ServiceObject implementationInstance, std::vector<ServiceBinding> bindings)
    : implementationType_(implementationInstance.Type()), abstractions_(std::move(bindings)),
      implementationInstance_(std::move(implementationInstance))
{}

} // namespace framework::core
