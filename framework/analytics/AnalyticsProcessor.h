/*
 * Declares one object with three roles: a service of the start-up queue, the initializer of the
 * analytics services, and the receiver of what is sent to them. `InitializeService` ends in
 * `Initialize`, which can also be called directly; the outcome then shows only through
 * `InitializedEvent`.
 */
#pragma once

#include "framework/analytics/IAnalyticsProcessor.h"
#include "framework/core/startup/IInitializableService.h"
#include "framework/core/startup/ServicesInitializer.h"

namespace framework::analytics {

/// Starts the services of the registered `IAnalyticsManagerSettings`, and then sends to them in the order in which
/// they reported. A registered `IEventsSamplingService` may keep single events from single services.
class AnalyticsProcessor final : public ServicesInitializer, public IAnalyticsProcessor, public IInitializableService {
public:
    using InitQueueService = InitQueueServiceAttribute<1, IAnalyticsProcessor>;

    // Needs `IAnalyticsManagerSettings` in the container; without it the error callback is called
    // at once with `Failed`.
    void InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                           InitializationErrorCallback onErrorCallback) override;

    void Initialize(AnalyticsServices services) override;
    Event<InitializationStatus>& InitializedEvent() override { return OnInitialized; }

    using IAnalyticsProcessor::GetService;
    // Gives null and logs an error when no service of this type is available.
    IAnalyticsService* GetService(const AnalyticsServiceType& type) override;

    void SendEvent(const std::string& eventName, const EventParameters& parameters = {}) override;
    void SendEvent(const AnalyticsServiceType& type, const std::string& eventName,
                   const EventParameters& parameters) override;
    void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) override;
    void SetUserProperty(const AnalyticsServiceType& type, const std::string& propertyName,
                         const std::string& propertyValue) override;

private:
    void AfterInitializationCallback(InitializationStatus status) override;
    void AvailableServices_OnCollectionChanged(CollectionChange change, IInitializable& service) override;
    void ReportToQueue(InitializationStatus status);

    // Holds one service per type. While it is empty, a plain send reaches nobody.
    OrderedMap<AnalyticsServiceType, Ref<IAnalyticsService>> availableAnalyticsServices_;
    // Both callbacks are set by `InitializeService` before it subscribes `ReportToQueue`, the only
    // method that calls them.
    Callback<> onCompleteCallback_;
    InitializationErrorCallback onErrorCallback_;
};

} // namespace framework::analytics
