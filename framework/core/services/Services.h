#pragma once

#include "framework/Vocabulary.h"
#include "framework/core/container/ServiceFluentDescriptor.h"

namespace framework::advertising {
class IAdvertisingManager;
class IAdvertisingManagerSettings;
} // namespace framework::advertising

namespace framework::analytics {
class IAnalyticsManager;
class IAnalyticsManagerSettings;
class IAnalyticsProcessor;
} // namespace framework::analytics

namespace framework::android {
class INotificationManager;
}

namespace framework::core {

class IAbTestService;
class IAtTrackingManager;
class IEventsSamplingService;
class IPrivacyManager;
class ISoundManager;
class ISystemPopupService;

namespace statistics {
class IStatisticsManager;
}

template <class T>
class EngineFluentDescriptor;

/// The locator of the application's one container, which keeps its services until the process ends. A service that is
/// a scene object reads as null once the scene has destroyed it. Any thread.
class Services {
public:
    static IServiceContainer& Container();

    /// The implementation bound to T most recently, or null. A transient service has nobody to keep it and must be
    /// taken from `Container()` instead.
    template <class T>
    static T* GetService()
    {
        return static_cast<T*>(Find(ServiceType::Of<T>()));
    }

    /// Finding nothing is an `InvalidOperationError`.
    template <class T>
    static T& GetRequiredService()
    {
        T* service = GetService<T>();
        return service ? *service : *Container().GetRequiredService<T>();
    }

    /// Keeps its first answer that is not null, whatever is registered later.
    template <class T>
    static T* GetCachedService()
    {
        return static_cast<T*>(FindCached(ServiceType::Of<T>()));
    }

    // The abstractions asked for most often. They are templates so that only their callers need the full types.
    template <class T = advertising::IAdvertisingManager>
    static T* AdvertisingManager()
    {
        return GetCachedService<T>();
    }
    template <class T = advertising::IAdvertisingManagerSettings>
    static T* AdvertisingManagerSettings()
    {
        return GetCachedService<T>();
    }
    template <class T = analytics::IAnalyticsManager>
    static T* AnalyticsManager()
    {
        return GetCachedService<T>();
    }
    template <class T = analytics::IAnalyticsManagerSettings>
    static T* AnalyticsManagerSettings()
    {
        return GetCachedService<T>();
    }
    template <class T = analytics::IAnalyticsProcessor>
    static T* AnalyticsProcessor()
    {
        return GetCachedService<T>();
    }
    template <class T = android::INotificationManager>
    static T* NotificationManager()
    {
        return GetCachedService<T>();
    }
    template <class T = statistics::IStatisticsManager>
    static T* StatisticsManager()
    {
        return GetCachedService<T>();
    }
    template <class T = IAbTestService>
    static T* AbTestService()
    {
        return GetCachedService<T>();
    }
    template <class T = IAtTrackingManager>
    static T* AtTrackingManager()
    {
        return GetCachedService<T>();
    }
    template <class T = IEventsSamplingService>
    static T* EventsSamplingService()
    {
        return GetCachedService<T>();
    }
    template <class T = IPrivacyManager>
    static T* PrivacyManager()
    {
        return GetCachedService<T>();
    }
    template <class T = ISoundManager>
    static T* SoundManager()
    {
        return GetCachedService<T>();
    }
    template <class T = ISystemPopupService>
    static T* SystemPopupService()
    {
        return GetCachedService<T>();
    }

    /// A registration of `Service` bound to `Interface`, still to be finished with a lifetime step.
    template <class Interface, class Service>
    static ServiceFluentDescriptor CreateService()
    {
        return core::CreateService<Service>(Container()).BindTo(ServiceType::Of<Interface>());
    }

    /// Nothing when the instance is not a `Service`.
    template <class Interface, class Service, class Given>
    static std::optional<ServiceFluentDescriptor> CreateService(std::shared_ptr<Given> instance)
    {
        std::shared_ptr<Service> service = std::dynamic_pointer_cast<Service>(std::move(instance));
        if (!service)
            return std::nullopt;
        return core::CreateService(Container(), std::move(service)).BindTo(ServiceType::Of<Interface>());
    }

    template <class Interface, class Service>
    static void CreateServiceSingleton()
    {
        CreateService<Interface, Service>().AsSingleton();
    }

    template <class Interface, class Service, class Given>
    static void CreateServiceSingleton(std::shared_ptr<Given> instance)
    {
        if (auto descriptor = CreateService<Interface, Service>(std::move(instance)))
            descriptor->AsSingleton();
    }

    template <class Interface, class Service>
    static void CreateServiceScoped()
    {
        CreateService<Interface, Service>().AsScoped();
    }

    /// Callers of these two include EngineFluentDescriptor.h.
    template <class T>
    static EngineFluentDescriptor<T> CreateEngineService()
    {
        return EngineFluentDescriptor<T>(Container());
    }

    template <class Interface, class Service>
    static EngineFluentDescriptor<Service> CreateEngineService(Service& instance)
    {
        return CreateEngineService<Service>()
            .BindTo(ServiceType::Of<Interface>())
            .SetInstantiateOnDemand(false)
            .SetImplementationInstance(ServiceObject::Borrowed(instance))
            .SetUseInstance();
    }

private:
    static void* Find(ServiceType type);
    static void* FindCached(ServiceType type);
};

} // namespace framework::core
