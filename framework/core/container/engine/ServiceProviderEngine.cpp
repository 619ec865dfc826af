#include "framework/core/container/engine/ServiceProviderEngine.h"

#include "framework/core/Errors.h"
#include "framework/core/build/BuildInfo.h"
#include "framework/core/container/engine/CallSiteFactory.h"
#include "framework/core/container/engine/CallSiteResolver.h"

#include <fmt/format.h>

namespace framework::core {

ServiceProviderEngine::ServiceProviderEngine(ServiceContainerOptions options) : options_(options), rootScope_(*this)
{
    AddBuiltIn<IServiceProvider>();
    AddBuiltIn<IServiceContainer>();
    AddBuiltIn<IServiceScopeFactory>();
}

template <class Abstraction>
void ServiceProviderEngine::AddBuiltIn()
{
    const ServiceDescriptor descriptor(ServiceObject::Borrowed<Abstraction>(*this), {{ServiceType::Of<Abstraction>()}});
    Bind(std::make_shared<ServiceEntity>(descriptor));
}

int ServiceProviderEngine::Count() const
{
    const std::scoped_lock lock(lock_);
    return static_cast<int>(implementations_.size());
}

void ServiceProviderEngine::AddService(const IServiceDescriptor& descriptor)
{
    ThrowIfDisposed();
    const auto entity = std::make_shared<ServiceEntity>(descriptor);
    if (BuildInfo::IsDebugBuild())
        entity->Validate();
    if (!entity->implementationType)
        throw ArgumentNullError("ImplementationType");

    const std::scoped_lock lock(lock_);
    if (implementations_.contains(entity->implementationType.Key()))
        throw InvalidOperationError(fmt::format("Unable to add a new service of type '{0}'. The service container "
                                                "already contains a service with the same type.",
                                                entity->implementationType.DisplayName()));
    Bind(entity);
}

void ServiceProviderEngine::Bind(const std::shared_ptr<ServiceEntity>& entity)
{
    // Every binding is checked before any is stored, so a refusal leaves nothing behind.
    std::vector<ServiceEntityCollection> collections;
    for (const ServiceBinding& binding : entity->bindings)
        collections.push_back(GetServiceEntityCollection(binding.type).CheckAndAdd(entity, binding));

    for (std::size_t i = 0; i < collections.size(); ++i)
        bindings_[entity->bindings[i].type.Key()] = std::move(collections[i]);
    implementations_.emplace(entity->implementationType.Key(), entity);
}

bool ServiceProviderEngine::RemoveService(const IServiceDescriptor& descriptor)
{
    ThrowIfDisposed();
    const ServiceType type = descriptor.ImplementationType();
    const std::scoped_lock lock(lock_);
    const auto found = type ? implementations_.find(type.Key()) : implementations_.end();
    if (found == implementations_.end() || !found->second->Matches(descriptor))
        return false;

    for (const ServiceBinding& binding : found->second->bindings) {
        ServiceEntityCollection& collection = bindings_[binding.type.Key()];
        collection.Remove(found->second);
        if (collection.IsEmpty())
            bindings_.erase(binding.type.Key());
    }
    implementations_.erase(found);
    return true;
}

ServiceObject ServiceProviderEngine::GetService(ServiceType type)
{
    return GetService(type, rootScope_);
}

ServiceObject ServiceProviderEngine::GetService(ServiceType type, ServiceProviderEngineScope& scope)
{
    ThrowIfDisposed();
    return CallSiteResolver(scope).Resolve(type);
}

std::unique_ptr<IServiceScope> ServiceProviderEngine::CreateScope()
{
    ThrowIfDisposed();
    return std::make_unique<ServiceProviderEngineScope>(*this);
}

void ServiceProviderEngine::Dispose()
{
    isDisposed_ = true;
    rootScope_.Dispose();
}

ServiceEntityCollection ServiceProviderEngine::GetServiceEntityCollection(ServiceType abstraction) const
{
    const std::scoped_lock lock(lock_);
    const auto found = bindings_.find(abstraction.Key());
    return found == bindings_.end() ? ServiceEntityCollection() : found->second;
}

std::shared_ptr<const CallSite> ServiceProviderEngine::GetServiceCallSite(ServiceEntity& entity, CallSiteChain& chain)
{
    const std::scoped_lock lock(entity.callSiteLock);
    if (!entity.callSite)
        entity.callSite = CallSiteFactory(*this, chain).CreateCallSite(entity);
    return entity.callSite;
}

void ServiceProviderEngine::ThrowIfDisposed() const
{
    if (isDisposed_)
        throw ObjectDisposedError("IServiceContainer");
}

} // namespace framework::core
