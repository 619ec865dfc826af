#pragma once

#include "framework/core/singletons/ScriptableSingleton.h"
#include "framework/core/startup/ServiceClass.h"

namespace framework::core {

/// The settings asset that names the services to start.
class InitializationQueueConfiguration final : public ScriptableSingleton<InitializationQueueConfiguration> {
public:
    struct ServiceBinding {
        /// The qualified name of a registered `ServiceClass`.
        std::string serviceClass;
        TemplatePtr servicePrefab;
        std::shared_ptr<Asset> serviceAsset;
    };

    std::vector<ServiceBinding>& ServiceBindings() { return serviceBindings_; }
    const std::vector<ServiceBinding>& ServiceBindings() const { return serviceBindings_; }

    /// Adds or replaces the binding of a class, and registers the class. A component needs a template.
    template <class T>
    void AddBinding(TemplatePtr prefab = nullptr, std::shared_ptr<Asset> asset = nullptr)
    {
        AddBinding(ServiceClass::Of<T>(), std::move(prefab), std::move(asset));
    }

    void AddBinding(const ServiceClass& serviceClass, TemplatePtr prefab, std::shared_ptr<Asset> asset);
    void RemoveBinding(ServiceType type);
    /// Null when the class has none.
    ServiceBinding* GetBinding(ServiceType type);

private:
    std::vector<ServiceBinding> serviceBindings_;
};

} // namespace framework::core
