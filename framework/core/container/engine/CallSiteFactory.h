#pragma once

#include "framework/core/container/engine/ServiceEntity.h"

namespace framework::core {

class ServiceProviderEngine;

/// The implementation types whose constructors are being examined, outermost first.
class CallSiteChain {
public:
    /// Throws when the type is in the chain already: its dependencies have led back to it.
    void Add(ServiceType type);
    void Remove(ServiceType type);

private:
    std::vector<ServiceType> services_;
};

/// Builds an entity's call site, choosing a constructor where it has to.
class CallSiteFactory {
public:
    CallSiteFactory(ServiceProviderEngine& engine, CallSiteChain& chain) : engine_(engine), chain_(chain) {}

    std::shared_ptr<const CallSite> CreateCallSite(const ServiceEntity& entity);

private:
    std::shared_ptr<const CallSite> CreateConstructorCallSite(ServiceType type);
    bool Qualifies(const ConstructorInfo& constructor);
    /// Builds the call sites that would serve a parameter; false when nothing would.
    bool CheckCircularDependency(ServiceType parameterType);

    ServiceProviderEngine& engine_;
    CallSiteChain& chain_;
};

} // namespace framework::core
