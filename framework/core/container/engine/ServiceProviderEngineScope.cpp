#include "framework/core/container/engine/ServiceProviderEngineScope.h"

#include "framework/core/Errors.h"
#include "framework/core/container/engine/ServiceProviderEngine.h"

namespace framework::core {

IServiceContainer& ServiceProviderEngineScope::ServiceContainer()
{
    return engine_;
}

ServiceObject ServiceProviderEngineScope::GetService(ServiceType type)
{
    if (isDisposed_)
        throw ObjectDisposedError("IServiceProvider");
    return engine_.GetService(type, *this);
}

void ServiceProviderEngineScope::Dispose()
{
    const std::scoped_lock lock(lock_);
    if (isDisposed_.exchange(true))
        return;

    const auto disposables = std::exchange(disposables_, {});
    for (auto disposable = disposables.rbegin(); disposable != disposables.rend(); ++disposable)
        (*disposable)->Dispose();
    resolvedServices_.clear();
}

ServiceObject ServiceProviderEngineScope::GetOrCreate(ServiceType cacheKey,
                                                      const std::function<ServiceObject()>& create)
{
    const std::scoped_lock lock(lock_);
    if (const auto found = resolvedServices_.find(cacheKey.Key()); found != resolvedServices_.end())
        return found->second;

    ServiceObject object = create();
    CaptureDisposable(object);
    resolvedServices_.emplace(cacheKey.Key(), object);
    return object;
}

void ServiceProviderEngineScope::CaptureDisposable(const ServiceObject& object)
{
    std::shared_ptr<IDisposable> disposable = object.As<IDisposable>();
    if (!disposable || disposable.get() == this)
        return;
    const std::scoped_lock lock(lock_);
    disposables_.push_back(std::move(disposable));
}

} // namespace framework::core
