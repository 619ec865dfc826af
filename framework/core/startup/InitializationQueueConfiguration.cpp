#include "framework/core/startup/InitializationQueueConfiguration.h"

#include <algorithm>

namespace framework::core {

void InitializationQueueConfiguration::AddBinding(const ServiceClass& serviceClass, TemplatePtr prefab,
                                                  std::shared_ptr<Asset> asset)
{
    if (!serviceClass.type)
        return;
    ServiceClass::Register(serviceClass);
    ServiceBinding* existing = GetBinding(serviceClass.type);
    ServiceBinding& binding = existing ? *existing : serviceBindings_.emplace_back();
    binding = {serviceClass.type.FullName(), std::move(prefab), std::move(asset)};
}

void InitializationQueueConfiguration::RemoveBinding(ServiceType type)
{
    if (const ServiceBinding* binding = GetBinding(type))
        serviceBindings_.erase(serviceBindings_.begin() + (binding - serviceBindings_.data()));
}

InitializationQueueConfiguration::ServiceBinding* InitializationQueueConfiguration::GetBinding(ServiceType type)
{
    const auto found = std::ranges::find(serviceBindings_, type.FullName(), &ServiceBinding::serviceClass);
    return found == serviceBindings_.end() ? nullptr : &*found;
}

} // namespace framework::core
