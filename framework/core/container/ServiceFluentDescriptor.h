#pragma once

#include "framework/core/container/ServiceConstructors.h"
#include "framework/core/container/ServiceDescriptor.h"

namespace framework::core {

/// A registration written step by step. Nothing reaches the container until `Apply` or a lifetime step runs.
template <class Self>
class FluentDescriptorBase : public ServiceDescriptor {
public:
    Self& SetLifetime(ServiceLifetime lifetime)
    {
        lifetime_ = lifetime;
        return This();
    }

    Self& BindTo(ServiceType abstraction, ServiceBindingOptions options = ServiceBindingOptions::Default)
    {
        abstractions_.push_back({abstraction, options});
        return This();
    }

    template <class Abstraction>
    Self& BindTo(ServiceBindingOptions options = ServiceBindingOptions::Default)
    {
        return BindTo(ServiceType::Of<Abstraction>(), options);
    }

    Self& SetImplementationInstance(ServiceObject instance)
    {
        implementationInstance_ = std::move(instance);
        return This();
    }

    void Apply()
    {
        if (!implementationType_)
            implementationType_ = implementationInstance_.Type();
        container_.AddService(*this);
    }

    void AsSingleton() { SetLifetime(ServiceLifetime::Singleton).Apply(); }
    void AsScoped() { SetLifetime(ServiceLifetime::Scoped).Apply(); }
    void AsTransient() { SetLifetime(ServiceLifetime::Transient).Apply(); }

protected:
    explicit FluentDescriptorBase(IServiceContainer& container) : container_(container) {}

    Self& This() { return static_cast<Self&>(*this); }

private:
    IServiceContainer& container_;
};

/// The registration of an instance, a factory or a type. Without a type it takes the instance's.
class ServiceFluentDescriptor final : public FluentDescriptorBase<ServiceFluentDescriptor> {
public:
    explicit ServiceFluentDescriptor(IServiceContainer& container) : FluentDescriptorBase(container) {}

    ServiceFluentDescriptor& SetImplementationType(ServiceType type)
    {
        implementationType_ = type;
        return *this;
    }

    template <class Implementation>
    ServiceFluentDescriptor& SetImplementationType()
    {
        return SetImplementationType(ServiceType::Constructible<Implementation>());
    }

    ServiceFluentDescriptor& SetImplementationFactory(ServiceFactory factory)
    {
        implementationFactory_ = std::move(factory);
        return *this;
    }
};

inline ServiceFluentDescriptor CreateService(IServiceContainer& container, ServiceType implementationType = {})
{
    return ServiceFluentDescriptor(container).SetImplementationType(implementationType);
}

inline ServiceFluentDescriptor CreateService(IServiceContainer& container, ServiceObject instance)
{
    return ServiceFluentDescriptor(container).SetImplementationInstance(std::move(instance));
}

template <class Implementation>
ServiceFluentDescriptor CreateService(IServiceContainer& container)
{
    return CreateService(container, ServiceType::Constructible<Implementation>());
}

template <class Implementation>
ServiceFluentDescriptor CreateService(IServiceContainer& container, std::shared_ptr<Implementation> instance)
{
    return CreateService(container, ServiceType::Of<Implementation>()).SetImplementationInstance(std::move(instance));
}

} // namespace framework::core
