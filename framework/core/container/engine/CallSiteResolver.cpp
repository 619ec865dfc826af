#include "framework/core/container/engine/CallSiteResolver.h"

#include "framework/core/build/BuildInfo.h"
#include "framework/core/container/engine/CallSiteFactory.h"
#include "framework/core/container/engine/ServiceProviderEngine.h"

#include <exception>

namespace framework::core {
namespace {

/// A construction that fails with a nested error is reported as that inner error.
ServiceObject Construct(const ConstructorInfo& constructor, std::span<const ServiceObject> arguments)
{
    try {
        return constructor.invoke(arguments);
    } catch (const std::nested_exception& error) {
        if (error.nested_ptr())
            error.rethrow_nested();
        throw;
    }
}

} // namespace

ServiceObject CallSiteResolver::Resolve(ServiceType type) const
{
    const ServiceProviderEngine& engine = scope_.Engine();
    if (const ServiceEntityCollection exact = engine.GetServiceEntityCollection(type); !exact.IsEmpty()) {
        if (ServiceObject object = Resolve(exact.Last()))
            return object;
    }
    if (!type.ElementType())
        return {};

    std::vector<ServiceObject> elements;
    for (const auto& entity : engine.GetServiceEntityCollection(type.ElementType()))
        elements.push_back(Resolve(*entity));
    return elements.empty() ? ServiceObject() : type.MakeList(elements);
}

ServiceObject CallSiteResolver::Resolve(ServiceEntity& entity) const
{
    CallSiteChain chain;
    ServiceObject object = Resolve(*scope_.Engine().GetServiceCallSite(entity, chain));
    if (BuildInfo::IsDebugBuild())
        ValidateServiceImplementation(entity.implementationType, object);
    return object;
}

ServiceObject CallSiteResolver::Resolve(const CallSite& callSite) const
{
    return std::visit([this](const auto& kind) { return Visit(kind); }, callSite.kind);
}

ServiceObject CallSiteResolver::Visit(const TransientCallSite& callSite) const
{
    ServiceObject object = Resolve(*callSite.callSite);
    if (scope_.Engine().Options().captureDisposableTransientServices)
        scope_.CaptureDisposable(object);
    return object;
}

ServiceObject CallSiteResolver::Visit(const ScopedCallSite& callSite) const
{
    return scope_.GetOrCreate(callSite.cacheKey, [&] { return Resolve(*callSite.callSite); });
}

ServiceObject CallSiteResolver::Visit(const SingletonCallSite& callSite) const
{
    return CallSiteResolver(scope_.Engine().RootScope()).Visit(static_cast<const ScopedCallSite&>(callSite));
}

ServiceObject CallSiteResolver::Visit(const ActivatorCallSite& callSite) const
{
    return Construct(callSite.constructorInfo, {});
}

ServiceObject CallSiteResolver::Visit(const ConstructorCallSite& callSite) const
{
    std::vector<ServiceObject> arguments;
    for (const ServiceType parameter : callSite.constructorInfo.parameterTypes)
        arguments.push_back(scope_.Engine().GetService(parameter, scope_));
    return Construct(callSite.constructorInfo, arguments);
}

ServiceObject CallSiteResolver::Visit(const ConstantCallSite& callSite) const
{
    return callSite.implementationInstance;
}

ServiceObject CallSiteResolver::Visit(const FactoryCallSite& callSite) const
{
    return callSite.implementationFactory(scope_);
}

} // namespace framework::core
