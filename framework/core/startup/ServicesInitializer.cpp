#include "framework/core/startup/ServicesInitializer.h"

#include "framework/core/debug/Assert.h"
#include "framework/core/debug/CustomDebug.h"
#include "framework/core/scheduling/Scheduler.h"
#include "framework/core/services/IPrivacyManager.h"
#include "framework/core/services/Services.h"
#include "platform/core/TypeName.h"

#include <algorithm>
#include <atomic>

namespace framework::core {
namespace {

using ReportHandler = Callback<IInitializable&, InitializationStatus>;

void InitializeService(IInitializable& service, bool isConsentShouldBeSet, const ReportHandler& onReport)
{
    if (isConsentShouldBeSet)
        service.SetUserConsent(true);
    // A service that is started again must still be heard only once.
    service.OnServiceInitialized.Unsubscribe(onReport);
    service.OnServiceInitialized.Subscribe(onReport);
    service.Initialize();
}

} // namespace

void ServicesInitializer::Initialize(std::vector<std::shared_ptr<IInitializable>> services)
{
    if (services.empty()) {
        BeforeInitializationCallback(InitializationStatus::None);
        OnInitialized.Raise(InitializationStatus::None);
        return;
    }
    // The last report may come from a thread on which no scheduler can be made.
    Scheduler::Instance();

    // All are listed before the first starts, so the batch cannot finish early.
    std::vector<std::shared_ptr<IInitializable>> newServices;
    {
        const std::scoped_lock lock(serviceInitializationLock_);
        for (const auto& service : services) {
            if (std::ranges::count(initializingServices_, service.get()) > 0)
                continue;
            initializingServices_.push_back(service.get());
            services_.push_back(service);
            newServices.push_back(service);
        }
    }
    StartInOrder(std::move(newServices), Services::PrivacyManager() == nullptr).Forget();
}

std::vector<IInitializable*> ServicesInitializer::AvailableServices() const
{
    const std::scoped_lock lock(serviceInitializationLock_);
    return availableServices_;
}

Task<> ServicesInitializer::StartInOrder(std::vector<std::shared_ptr<IInitializable>> services,
                                         bool isConsentShouldBeSet)
{
    const ReportHandler onReport(this, &ServicesInitializer::Service_OnServiceInitialized);
    for (const auto& service : services) {
        // The id of the worker task, once one is made; a service started on this thread has none.
        std::string taskId;
        try {
            if (service->IsAsyncInitializationEnabled()) {
                const Task<> start = InitializeServiceAsync(service, isConsentShouldBeSet, taskId);
                co_await start;
            } else {
                InitializeService(*service, isConsentShouldBeSet, onReport);
            }
        } catch (const std::exception& error) {
            onReport(*service, InitializationStatus::Failed);
            CustomDebug::LogFormat("Task {0} Exception Message {1}with StackTrace {2}", taskId, error.what(),
                                   ExceptionExtensions::GetStackTraceWithoutHiddenMethods(error));
        }
    }
}

Task<> ServicesInitializer::InitializeServiceAsync(std::shared_ptr<IInitializable> service, bool isConsentShouldBeSet,
                                                   std::string& taskId)
{
    // Worker tasks are numbered from 1 in the order they are made.
    static std::atomic<int> lastTaskId = 0;
    service->PreInitialize();
    const ReportHandler onReport(this, &ServicesInitializer::Service_OnServiceInitialized);
    taskId = std::to_string(++lastTaskId);
    return Tasks::Run([=] { InitializeService(*service, isConsentShouldBeSet, onReport); });
}

void ServicesInitializer::Service_OnServiceInitialized(IInitializable& service, InitializationStatus status)
{
    const std::scoped_lock lock(serviceInitializationLock_);
    if (status == InitializationStatus::Failed) {
        isAnyServiceInitializationFailed_ = true;
        CustomDebug::LogError(
            fmt::format("Service {0} initialized with status {1}", FullTypeName(typeid(service)), status));
        if (std::erase(availableServices_, &service) > 0)
            AvailableServices_OnCollectionChanged(CollectionChange::Remove, service);
    } else {
        availableServices_.push_back(&service);
        AvailableServices_OnCollectionChanged(CollectionChange::Add, service);
    }

    std::erase(initializingServices_, &service);
    if (!initializingServices_.empty())
        return;
    const auto overall =
        isAnyServiceInitializationFailed_ ? InitializationStatus::Failed : InitializationStatus::Success;
    const auto report = [this, overall] {
        BeforeInitializationCallback(overall);
        OnInitialized.Raise(overall);
        AfterInitializationCallback(overall);
    };
    Scheduler::Instance().CallMethodWithDelay(this, report, 0);
}

} // namespace framework::core
