#pragma once

#include "framework/core/container/engine/ServiceEntity.h"

namespace framework::core {

class ServiceProviderEngineScope;

/// Turns a lookup into an object by walking call sites in one scope.
class CallSiteResolver {
public:
    explicit CallSiteResolver(ServiceProviderEngineScope& scope) : scope_(scope) {}

    /// The latest binding of the type itself, or else, for a `ServiceList`, all bindings of its element type.
    ServiceObject Resolve(ServiceType type) const;

private:
    ServiceObject Resolve(ServiceEntity& entity) const;
    ServiceObject Resolve(const CallSite& callSite) const;

    ServiceObject Visit(const TransientCallSite& callSite) const;
    ServiceObject Visit(const ScopedCallSite& callSite) const;
    ServiceObject Visit(const SingletonCallSite& callSite) const;
    ServiceObject Visit(const ActivatorCallSite& callSite) const;
    ServiceObject Visit(const ConstructorCallSite& callSite) const;
    ServiceObject Visit(const ConstantCallSite& callSite) const;
    ServiceObject Visit(const FactoryCallSite& callSite) const;

    ServiceProviderEngineScope& scope_;
};

} // namespace framework::core
