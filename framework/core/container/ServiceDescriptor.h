#pragma once

#include "framework/core/container/IServiceContainer.h"

namespace framework::core {

enum class ServiceLifetime { Singleton = 0, Scoped = 1, Transient = 2 };

/// An exclusive binding needs an unbound abstraction and keeps every later binding away from it.
enum class ServiceBindingOptions { None = 0, Exclusive = 1, Default = None };

/// One abstraction that a service answers for.
struct ServiceBinding {
    ServiceType type;
    ServiceBindingOptions options = ServiceBindingOptions::Default;

    bool operator==(const ServiceBinding&) const = default;
};

/// Makes a service from the provider it is asked through. Copies of one factory are equal.
class ServiceFactory {
public:
    ServiceFactory() = default;

    template <class Function>
    requires std::is_invocable_r_v<ServiceObject, Function&, IServiceProvider&> ServiceFactory(Function function)
        : function_(std::make_shared<Signature>(std::move(function)))
    {}

    explicit operator bool() const { return function_ != nullptr; }
    bool operator==(const ServiceFactory&) const = default;
    ServiceObject operator()(IServiceProvider& provider) const { return (*function_)(provider); }

private:
    using Signature = std::function<ServiceObject(IServiceProvider&)>;

    std::shared_ptr<Signature> function_;
};

/// A registration. The service is the instance, or else what the factory makes, or else an object of the
/// implementation type built by constructor injection.
class IServiceDescriptor {
public:
    virtual ~IServiceDescriptor() = default;

    virtual ServiceLifetime Lifetime() const = 0;
    virtual ServiceType ImplementationType() const = 0;
    virtual std::vector<ServiceBinding> Bindings() const = 0;
    virtual ServiceObject ImplementationInstance() const = 0;
    virtual ServiceFactory ImplementationFactory() const = 0;
};

/// A registration given all at once.
class ServiceDescriptor : public IServiceDescriptor {
public:
    ServiceDescriptor(ServiceLifetime lifetime, ServiceType implementationType, std::vector<ServiceBinding> bindings,
                      ServiceFactory implementationFactory = {});
    ServiceDescriptor(ServiceObject implementationInstance, std::vector<ServiceBinding> bindings);

    ServiceLifetime Lifetime() const override { return lifetime_; }
    ServiceType ImplementationType() const override { return implementationType_; }
    std::vector<ServiceBinding> Bindings() const override { return abstractions_; }
    ServiceObject ImplementationInstance() const override { return implementationInstance_; }
    ServiceFactory ImplementationFactory() const override { return implementationFactory_; }

protected:
    ServiceDescriptor() = default;

    ServiceLifetime lifetime_ = ServiceLifetime::Singleton;
    ServiceType implementationType_;
    std::vector<ServiceBinding> abstractions_;
    ServiceObject implementationInstance_;
    ServiceFactory implementationFactory_;
};

} // namespace framework::core
