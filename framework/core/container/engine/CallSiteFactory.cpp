#include "framework/core/container/engine/CallSiteFactory.h"

#include "framework/core/Errors.h"
#include "framework/core/container/engine/ServiceProviderEngine.h"

#include <algorithm>
#include <fmt/format.h>

namespace framework::core {
namespace {

template <class Kind>
std::shared_ptr<const CallSite> MakeCallSite(Kind kind)
{
    return std::make_shared<const CallSite>(CallSite{std::move(kind)});
}

std::shared_ptr<const CallSite> ApplyLifetime(std::shared_ptr<const CallSite> inner, const ServiceEntity& entity)
{
    switch (entity.lifetime) {
    case ServiceLifetime::Singleton:
        return MakeCallSite(SingletonCallSite{{std::move(inner), entity.implementationType}});
    case ServiceLifetime::Scoped:
        return MakeCallSite(ScopedCallSite{std::move(inner), entity.implementationType});
    case ServiceLifetime::Transient:
        return MakeCallSite(TransientCallSite{std::move(inner)});
    }
    throw ArgumentOutOfRangeError("descriptorLifetime");
}

std::string Signature(const ConstructorInfo& constructor)
{
    std::vector<std::string> names;
    for (const ServiceType parameter : constructor.parameterTypes)
        names.push_back(parameter.DisplayName());
    return fmt::format("({})", fmt::join(names, ", "));
}

bool UsesOnlyParametersOf(const ConstructorInfo& constructor, const ConstructorInfo& chosen)
{
    return std::ranges::all_of(constructor.parameterTypes, [&](ServiceType parameter) {
        return std::ranges::find(chosen.parameterTypes, parameter) != chosen.parameterTypes.end();
    });
}

} // namespace

void CallSiteChain::Add(ServiceType type)
{
    if (std::ranges::find(services_, type) == services_.end()) {
        services_.push_back(type);
        return;
    }
    std::string message =
        fmt::format("A circular dependency was detected for the service of type '{0}'.\n", type.DisplayName());
    for (const ServiceType link : services_)
        message += fmt::format("{0} ->\n", link.DisplayName());
    throw InvalidOperationError(message + type.DisplayName());
}

void CallSiteChain::Remove(ServiceType type)
{
    std::erase(services_, type);
}

std::shared_ptr<const CallSite> CallSiteFactory::CreateCallSite(const ServiceEntity& entity)
{
    if (entity.implementationInstance.IsSet())
        return MakeCallSite(ConstantCallSite{entity.implementationInstance});
    if (entity.implementationFactory)
        return ApplyLifetime(MakeCallSite(FactoryCallSite{entity.implementationFactory}), entity);
    if (entity.implementationType)
        return ApplyLifetime(CreateConstructorCallSite(entity.implementationType), entity);
    throw InvalidOperationError("Invalid service descriptor.");
}

std::shared_ptr<const CallSite> CallSiteFactory::CreateConstructorCallSite(ServiceType type)
{
    std::vector<ConstructorInfo> candidates = type.Constructors();
    if (candidates.empty())
        throw InvalidOperationError(
            fmt::format("A suitable constructor for type '{0}' could not be located. Ensure the type is concrete and "
                        "services are registered for all parameters of a public constructor.",
                        type.DisplayName()));
    if (candidates.size() == 1 && candidates.front().parameterTypes.empty())
        return MakeCallSite(ActivatorCallSite{candidates.front()});

    std::ranges::stable_sort(candidates, std::greater(),
                             [](const ConstructorInfo& candidate) { return candidate.parameterTypes.size(); });
    chain_.Add(type);
    const ConstructorInfo* chosen = nullptr;
    for (const ConstructorInfo& candidate : candidates) {
        if (!Qualifies(candidate))
            continue;
        if (!chosen)
            chosen = &candidate;
        else if (!UsesOnlyParametersOf(candidate, *chosen))
            throw InvalidOperationError(
                fmt::format("Unable to activate type '{0}'. The following constructors are ambiguous:\n{1}\n{2}",
                            type.DisplayName(), Signature(*chosen), Signature(candidate)));
    }
    if (!chosen)
        throw InvalidOperationError(fmt::format("No constructor for type '{0}' can be instantiated using services from "
                                                "the service container and default values.",
                                                type.DisplayName()));
    chain_.Remove(type);
    return MakeCallSite(ConstructorCallSite{*chosen});
}

bool CallSiteFactory::Qualifies(const ConstructorInfo& constructor)
{
    return std::ranges::all_of(constructor.parameterTypes, [this](ServiceType parameter) {
        return CheckCircularDependency(parameter) || engine_.Options().allowToInjectDefaults;
    });
}

bool CallSiteFactory::CheckCircularDependency(ServiceType parameterType)
{
    if (const ServiceEntityCollection exact = engine_.GetServiceEntityCollection(parameterType); !exact.IsEmpty()) {
        engine_.GetServiceCallSite(exact.Last(), chain_);
        return true;
    }
    if (!parameterType.ElementType())
        return false;

    const ServiceEntityCollection elements = engine_.GetServiceEntityCollection(parameterType.ElementType());
    for (const auto& entity : elements)
        engine_.GetServiceCallSite(*entity, chain_);
    return !elements.IsEmpty();
}

} // namespace framework::core
