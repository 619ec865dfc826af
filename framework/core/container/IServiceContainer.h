#pragma once

#include "framework/core/IDisposable.h"
#include "framework/core/container/ServiceType.h"

namespace framework::core {

class IServiceContainer;
class IServiceDescriptor;

/// Finds the implementation bound to an abstraction.
class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;

    /// The implementation bound to the type most recently; empty when there is none.
    virtual ServiceObject GetService(ServiceType type) = 0;

    /// Null when nothing is bound to T, or what is bound is not a T.
    template <class T>
    std::shared_ptr<T> GetService()
    {
        return GetService(ServiceType::Of<T>()).template As<T>();
    }

    /// As `GetService`, but finding nothing is an `InvalidOperationError`.
    ServiceObject GetRequiredService(ServiceType type);

    template <class T>
    std::shared_ptr<T> GetRequiredService()
    {
        std::shared_ptr<T> service = GetService<T>();
        if (!service)
            ThrowNoService(ServiceType::Of<T>());
        return service;
    }

    /// Every implementation bound to T in binding order; null, not an empty list, when there is none.
    template <class T>
    std::shared_ptr<ServiceList<T>> GetServices()
    {
        return GetService<ServiceList<T>>();
    }

    template <class T>
    ServiceList<T> GetRequiredServices()
    {
        const std::shared_ptr<ServiceList<T>> services = GetServices<T>();
        if (!services)
            ThrowNoService(ServiceType::Of<T>());
        return *services;
    }

private:
    [[noreturn]] static void ThrowNoService(ServiceType type);
};

/// A lifetime for scoped services: it keeps one object of each and disposes them with itself.
class IServiceScope : public IServiceProvider, public IDisposable {
public:
    virtual IServiceContainer& ServiceContainer() = 0;
};

/// Opens scopes. A scope must not outlive its container.
class IServiceScopeFactory {
public:
    virtual ~IServiceScopeFactory() = default;
    virtual std::unique_ptr<IServiceScope> CreateScope() = 0;
};

/// Maps abstractions to the objects that implement them. Safe to use from any thread.
class IServiceContainer : public IServiceProvider, public IServiceScopeFactory, public IDisposable {
public:
    /// The number of registered implementations, the container's own three included.
    virtual int Count() const = 0;
    /// Throws, and changes nothing, when the implementation type is taken or an exclusive binding stands in the way.
    virtual void AddService(const IServiceDescriptor& descriptor) = 0;
    /// Removes the registration that equals the descriptor in every property.
    virtual bool RemoveService(const IServiceDescriptor& descriptor) = 0;
};

} // namespace framework::core
