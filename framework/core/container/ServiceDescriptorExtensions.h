#pragma once

#include "framework/core/container/ServiceFluentDescriptor.h"

// Registrations with a single binding, in one call. An empty factory means constructor injection.

namespace framework::core {

template <class Implementation, class Abstraction>
void AddTransientService(IServiceContainer& container, ServiceFactory factory, ServiceBindingOptions options = {})
{
    CreateService<Implementation>(container)
        .SetImplementationFactory(std::move(factory))
        .BindTo(ServiceType::Of<Abstraction>(), options)
        .AsTransient();
}

template <class Implementation, class Abstraction>
void AddScopedService(IServiceContainer& container, ServiceFactory factory, ServiceBindingOptions options = {})
{
    CreateService<Implementation>(container)
        .SetImplementationFactory(std::move(factory))
        .BindTo(ServiceType::Of<Abstraction>(), options)
        .AsScoped();
}

template <class Implementation, class Abstraction>
void AddSingletonService(IServiceContainer& container, ServiceFactory factory, ServiceBindingOptions options = {})
{
    CreateService<Implementation>(container)
        .SetImplementationFactory(std::move(factory))
        .BindTo(ServiceType::Of<Abstraction>(), options)
        .AsSingleton();
}

template <class Implementation, class Abstraction>
void AddSingletonService(IServiceContainer& container, std::shared_ptr<Implementation> instance,
                         ServiceBindingOptions options = {})
{
    CreateService(container, std::move(instance)).BindTo(ServiceType::Of<Abstraction>(), options).AsSingleton();
}

template <class Implementation, class Abstraction>
void AddTransientService(IServiceContainer& container, ServiceBindingOptions options = {})
{
    AddTransientService<Implementation, Abstraction>(container, ServiceFactory(), options);
}

template <class Implementation, class Abstraction>
void AddScopedService(IServiceContainer& container, ServiceBindingOptions options = {})
{
    AddScopedService<Implementation, Abstraction>(container, ServiceFactory(), options);
}

template <class Implementation, class Abstraction>
void AddSingletonService(IServiceContainer& container, ServiceBindingOptions options = {})
{
    AddSingletonService<Implementation, Abstraction>(container, ServiceFactory(), options);
}

} // namespace framework::core
