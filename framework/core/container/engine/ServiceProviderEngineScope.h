#pragma once

#include "framework/core/container/IServiceContainer.h"

#include <atomic>
#include <map>
#include <mutex>

namespace framework::core {

class ServiceProviderEngine;

/// A scope: the objects made in it, and those of them it has to dispose.
class ServiceProviderEngineScope final : public IServiceScope {
public:
    explicit ServiceProviderEngineScope(ServiceProviderEngine& engine) : engine_(engine) {}

    using IServiceProvider::GetService;

    IServiceContainer& ServiceContainer() override;
    ServiceObject GetService(ServiceType type) override;
    /// Disposes the captured objects, last first. Only the first call does anything.
    void Dispose() override;

    ServiceProviderEngine& Engine() const { return engine_; }

    /// The object kept under the key. A missing one is created under the scope's lock, so there is never a second.
    ServiceObject GetOrCreate(ServiceType cacheKey, const std::function<ServiceObject()>& create);
    void CaptureDisposable(const ServiceObject& object);

private:
    ServiceProviderEngine& engine_;
    std::recursive_mutex lock_;
    std::atomic<bool> isDisposed_ = false;
    std::vector<std::shared_ptr<IDisposable>> disposables_;
    std::map<std::type_index, ServiceObject> resolvedServices_;
};

} // namespace framework::core
