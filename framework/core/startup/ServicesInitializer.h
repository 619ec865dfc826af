#pragma once

#include "framework/core/startup/IInitializable.h"
#include "platform/tasks/Task.h"

#include <memory>
#include <mutex>
#include <vector>

namespace framework::core {

/// Something that tells when its start has ended.
class IInitializationResultNotifier {
public:
    Event<InitializationStatus> OnInitialized;

protected:
    ~IInitializationResultNotifier() = default;
};

/// Base of a manager that starts a set of SDK adapters one after another. When the last has reported it raises
/// `OnInitialized` at the next scheduler update: Failed once any service has ever failed, Success otherwise.
class ServicesInitializer : public Trackable, public IInitializationResultNotifier {
public:
    /// Starts those that are not still starting. An empty list raises None at once. Main thread.
    void Initialize(std::vector<std::shared_ptr<IInitializable>> services);

protected:
    enum class CollectionChange { Add, Remove };

    ServicesInitializer() = default;

    virtual void BeforeInitializationCallback(InitializationStatus) {}
    virtual void AfterInitializationCallback(InitializationStatus) {}
    /// A service joined or left the available ones. Called on the reporting thread, under the bookkeeping lock.
    virtual void AvailableServices_OnCollectionChanged(CollectionChange, IInitializable&) {}

    /// The services that reported anything but Failed, in order of their reports.
    std::vector<IInitializable*> AvailableServices() const;

private:
    Task<> StartInOrder(std::vector<std::shared_ptr<IInitializable>> services, bool isConsentShouldBeSet);
    /// Gives the worker task's id in `taskId`.
    Task<> InitializeServiceAsync(std::shared_ptr<IInitializable> service, bool isConsentShouldBeSet,
                                  std::string& taskId);
    void Service_OnServiceInitialized(IInitializable& service, InitializationStatus status);

    mutable std::recursive_mutex serviceInitializationLock_;
    std::vector<std::shared_ptr<IInitializable>> services_;
    std::vector<IInitializable*> initializingServices_;
    std::vector<IInitializable*> availableServices_;
    bool isAnyServiceInitializationFailed_ = false;
};

} // namespace framework::core
