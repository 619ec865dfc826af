#pragma once

#include "framework/core/container/ServiceType.h"
#include "framework/core/startup/IInitializableService.h"
#include "platform/scene/ObjectTemplate.h"

namespace framework::core {

/// A class that the start-up queue can make and start.
struct ServiceClass {
    template <class T>
    static ServiceClass Of();

    /// Makes the class known under its qualified name, which is how a configuration refers to it.
    static void Register(const ServiceClass& serviceClass);
    /// Null for a name that was never registered.
    static const ServiceClass* Find(const std::string& qualifiedName);

    ServiceType type;
    /// Nothing when the class declares no `InitQueueService`.
    std::optional<int> order;
    ServiceType bindTo;
    /// The component of a copy of the template, or else the asset, or else a new object; empty when none results.
    ServiceObject (*create)(const TemplatePtr& prefab, const std::shared_ptr<Asset>& asset) = nullptr;
};

namespace detail {

template <class T>
ServiceObject CreateQueuedService(const TemplatePtr& prefab, const std::shared_ptr<Asset>& asset)
{
    if (prefab) {
        SceneObject& copy = prefab->Instantiate();
        copy.KeepAcrossScenes();
        T* component = copy.Get<T>();
        return component ? ServiceObject::Borrowed(*component) : ServiceObject();
    }
    if (asset)
        return std::dynamic_pointer_cast<T>(asset);
    if constexpr (std::is_default_constructible_v<T> && !std::is_base_of_v<Component, T>)
        return std::make_shared<T>();
    return {};
}

} // namespace detail

template <class T>
ServiceClass ServiceClass::Of()
{
    ServiceClass serviceClass;
    serviceClass.type = ServiceType::Of<T>();
    serviceClass.create = &detail::CreateQueuedService<T>;
    if constexpr (requires { typename T::InitQueueService; }) {
        using Abstraction = typename T::InitQueueService::BindTo;
        serviceClass.order = T::InitQueueService::order;
        if constexpr (!std::is_void_v<Abstraction>)
            serviceClass.bindTo = ServiceType::Of<Abstraction>();
    }
    return serviceClass;
}

} // namespace framework::core
