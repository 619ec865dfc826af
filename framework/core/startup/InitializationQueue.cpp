#include "framework/core/startup/InitializationQueue.h"

#include "framework/core/Errors.h"
#include "framework/core/debug/CustomDebug.h"
#include "framework/core/services/Services.h"
#include "framework/core/startup/InitializationQueueConfiguration.h"
#include "platform/core/TypeName.h"

#include <algorithm>

namespace framework::core {

InitializationQueue::InitializationQueue() : defaultContainer_(Services::Container()) {}

InitializationQueue& InitializationQueue::Instance()
{
    static InitializationQueue instance;
    return instance;
}

InitializationQueue& InitializationQueue::AddService(const ServiceClass& serviceClass, TemplatePtr prefab,
                                                     std::shared_ptr<Asset> asset)
{
    if (!serviceClass.order)
        throw ArgumentError("Type " + TypeName(serviceClass.type.Key()) +
                            " must implement by InitQueueServiceAttribute attribute!");
    services_.push_back({serviceClass, std::move(prefab), std::move(asset), {}});
    return *this;
}

InitializationQueue& InitializationQueue::SetOnComplete(Callback<> onComplete)
{
    onComplete_ = std::move(onComplete);
    return *this;
}

InitializationQueue& InitializationQueue::SetOnError(InitializationErrorCallback onError)
{
    onError_ = std::move(onError);
    return *this;
}

void InitializationQueue::Apply(const InitializationQueueConfiguration& configuration)
{
    for (const auto& binding : configuration.ServiceBindings()) {
        if (const ServiceClass* serviceClass = ServiceClass::Find(binding.serviceClass))
            AddService(*serviceClass, binding.servicePrefab, binding.serviceAsset);
        else
            CustomDebug::LogError("Type " + binding.serviceClass +
                                  " doesn't exists. Check your Initialization Queue Configurator");
    }
    Apply();
}

void InitializationQueue::Apply()
{
    queue_.clear();
    for (InitializableService entry : services_) {
        entry.registerable = entry.serviceClass.create(entry.servicePrefab, entry.serviceAsset);
        if (entry.registerable)
            queue_.push_back(std::move(entry));
    }
    std::ranges::stable_sort(queue_, {}, [](const InitializableService& entry) { return *entry.serviceClass.order; });
    StartNext();
}

void InitializationQueue::StartNext()
{
    if (queue_.empty()) {
        onComplete_();
        return;
    }
    const InitializableService& entry = started_.emplace_back(std::move(queue_.front()));
    queue_.pop_front();
    OnServicePreInit.Raise(entry.registerable);

    const auto service = entry.registerable.As<IInitializableService>();
    if (!service) {
        Complete(entry);
        return;
    }
    const auto complete = [this, &entry] { Complete(entry); };
    const auto fail = [this, complete](IInitializableService& reporter, InitializationStatus status) {
        onError_(reporter, status);
        if (status == InitializationStatus::Warning)
            complete();
    };
    service->InitializeService(defaultContainer_, {this, complete}, {this, fail});
}

void InitializationQueue::Complete(const InitializableService& entry)
{
    if (entry.serviceClass.bindTo)
        Register(entry);
    OnServicePostInit.Raise();
    StartNext();
}

void InitializationQueue::Register(const InitializableService& entry)
{
    // A service that was needed early has registered an instance of its own, which is in use by now and stays.
    const ServiceClass& serviceClass = entry.serviceClass;
    if (defaultContainer_.GetService(serviceClass.bindTo).Type() == serviceClass.type)
        return;
    CreateService(defaultContainer_, serviceClass.type)
        .SetImplementationInstance(entry.registerable)
        .BindTo(serviceClass.bindTo)
        .AsSingleton();
}

} // namespace framework::core
