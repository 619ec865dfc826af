#pragma once

#include "framework/core/startup/ServiceClass.h"

#include <deque>

namespace framework::core {

class InitializationQueueConfiguration;

/// Starts the application's services one at a time, in ascending order, and registers each in the container as it
/// reports. Any error but a warning stops it for good: nothing is retried and nothing times out. Main thread only.
class InitializationQueue final : public Trackable {
public:
    Event<const ServiceObject&> OnServicePreInit;
    Event<> OnServicePostInit;

    static InitializationQueue& Instance();

    /// A class that declares no `InitQueueService` is an `ArgumentError`.
    template <class T>
    InitializationQueue& AddService(TemplatePtr prefab = nullptr, std::shared_ptr<Asset> asset = nullptr)
    {
        return AddService(ServiceClass::Of<T>(), std::move(prefab), std::move(asset));
    }

    InitializationQueue& SetOnComplete(Callback<> onComplete);
    InitializationQueue& SetOnError(InitializationErrorCallback onError);

    /// Adds the configuration's services, then starts.
    void Apply(const InitializationQueueConfiguration& configuration);
    /// Creates every service added so far, then starts the first. Equal orders start in order of addition.
    void Apply();

private:
    struct InitializableService {
        ServiceClass serviceClass;
        TemplatePtr servicePrefab;
        std::shared_ptr<Asset> serviceAsset;
        ServiceObject registerable;
    };

    InitializationQueue();

    InitializationQueue& AddService(const ServiceClass& serviceClass, TemplatePtr prefab, std::shared_ptr<Asset> asset);
    void StartNext();
    void Complete(const InitializableService& entry);
    void Register(const InitializableService& entry);

    IServiceContainer& defaultContainer_;
    std::vector<InitializableService> services_;
    std::deque<InitializableService> queue_;
    /// Never shrinks: reports refer to their entries, and a service without an abstraction has no other owner.
    std::deque<InitializableService> started_;
    Callback<> onComplete_;
    InitializationErrorCallback onError_;
};

} // namespace framework::core
