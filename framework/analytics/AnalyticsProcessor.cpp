/*
 * Starts the configured analytics services once the device id is known, and hands events and
 * properties to those that are available. The start-up queue enters through `InitializeService`,
 * and `ReportToQueue` carries the outcome back to it. Sends look up their receivers in one map,
 * which only `AvailableServices_OnCollectionChanged` fills and empties. The plain sends go through
 * the typed ones, so both pass the same sampling check.
 */
#include "framework/analytics/AnalyticsProcessor.h"

#include "framework/analytics/AnalyticsManagerSettings.h"
#include "framework/analytics/CommonGameAnalyticsTracker.h"
#include "framework/core/collections/ArrayExtension.h"
#include "framework/core/debug/CustomDebug.h"
#include "framework/core/identity/DeviceInfo.h"
#include "framework/core/services/IEventsSamplingService.h"
#include "framework/core/services/Services.h"

namespace framework::analytics {
namespace {

// Blocks a name only when a sampling service exists, has blocking enabled for the module and lists
// that name. Properties are checked against the same list as events.
bool IsSendingAvailable(const AnalyticsServiceType& type, const std::string& name)
{
    IEventsSamplingService* sampling = Services::EventsSamplingService();
    return !sampling || !sampling->IsBlockingEventsEnabledForModule(type.moduleName) ||
           !ArrayExtension::Contains(sampling->FindBlockedEventsListForModule(type.moduleName), name);
}

// The part after the last dot, for the logs: `a.b.Tracker` gives `Tracker`. Without a dot `rfind`
// gives `npos`, and adding 1 wraps it to 0, so the whole name is kept.
std::string ClassNameOf(const AnalyticsServiceType& type)
{
    return type.moduleName.substr(type.moduleName.rfind('.') + 1);
}

} // namespace

void AnalyticsProcessor::InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                                           InitializationErrorCallback onErrorCallback)
{
    const auto settings = container.GetService<IAnalyticsManagerSettings>();
    if (!settings) {
        onErrorCallback(*this, InitializationStatus::Failed);
        return;
    }
    onCompleteCallback_ = std::move(onCompleteCallback);
    onErrorCallback_ = std::move(onErrorCallback);
    // Subscribed before the start, since a result that arrives during `Initialize` would otherwise
    // never reach the queue.
    OnInitialized.Subscribe(this, &AnalyticsProcessor::ReportToQueue);
    Initialize(settings->Services());
}

void AnalyticsProcessor::Initialize(AnalyticsServices services)
{
    // The lambda owns the list, because the device id may arrive after this method has returned.
    // All services get the id before the first of them is started.
    const auto start = [this, services = std::move(services)](const std::string& deviceId) {
        for (const auto& service : services)
            service->SetDeviceId(deviceId);
        ServicesInitializer::Initialize({services.begin(), services.end()});
    };
    DeviceInfo::RequestDeviceId({this, start});
}

IAnalyticsService* AnalyticsProcessor::GetService(const AnalyticsServiceType& type)
{
    if (const auto* service = availableAnalyticsServices_.TryGet(type))
        return *service;
    CustomDebug::LogErrorFormat("Service with type {0} is empty", ClassNameOf(type));
    return nullptr;
}

void AnalyticsProcessor::SendEvent(const std::string& eventName, const EventParameters& parameters)
{
    // The check is made per service, so an event blocked for one still reaches the others.
    for (const auto& [type, service] : availableAnalyticsServices_)
        SendEvent(type, eventName, parameters);
}

void AnalyticsProcessor::SendEvent(const AnalyticsServiceType& type, const std::string& eventName,
                                   const EventParameters& parameters)
{
    // Comes before the lookup: a blocked event is dropped silently, even when its service is
    // unavailable, and only an unblocked one can log the error below.
    if (!IsSendingAvailable(type, eventName))
        return;
    if (const auto* service = availableAnalyticsServices_.TryGet(type))
        (*service)->SendEvent(eventName, parameters);
    else
        CustomDebug::LogErrorFormat("Can't send event to service with type {0}. Service is not available",
                                    ClassNameOf(type));
}

void AnalyticsProcessor::SetUserProperty(const std::string& propertyName, const std::string& propertyValue)
{
    for (const auto& [type, service] : availableAnalyticsServices_)
        SetUserProperty(type, propertyName, propertyValue);
}

void AnalyticsProcessor::SetUserProperty(const AnalyticsServiceType& type, const std::string& propertyName,
                                         const std::string& propertyValue)
{
    if (!IsSendingAvailable(type, propertyName))
        return;
    if (const auto* service = availableAnalyticsServices_.TryGet(type))
        (*service)->SetUserProperty(propertyName, propertyValue);
    else
        CustomDebug::LogErrorFormat("Can't set property in service with type {0}. Service is not available",
                                    ClassNameOf(type));
}

// Runs for every status, so session times are tracked even when services failed to start.
void AnalyticsProcessor::AfterInitializationCallback(InitializationStatus)
{
    CommonGameAnalyticsTracker::Initialize();
}

void AnalyticsProcessor::AvailableServices_OnCollectionChanged(CollectionChange change, IInitializable& service)
{
    // The cast to a reference throws `std::bad_cast` for anything that is no analytics service, so
    // the settings may list nothing else.
    auto& analyticsService = dynamic_cast<IAnalyticsService&>(service);
    if (change == CollectionChange::Add)
        availableAnalyticsServices_.insert_or_assign(analyticsService.Type(), &analyticsService);
    else
        availableAnalyticsServices_.erase(analyticsService.Type());
}

void AnalyticsProcessor::ReportToQueue(InitializationStatus status)
{
    // Unsubscribing first means that one `InitializeService` gets one answer, even if the event is
    // raised again later.
    OnInitialized.Unsubscribe(this, &AnalyticsProcessor::ReportToQueue);
    // A warning also takes the error path, with its status passed along so that the queue can tell
    // it from a failure.
    if (status == InitializationStatus::Warning || status == InitializationStatus::Failed)
        onErrorCallback_(*this, status);
    else
        onCompleteCallback_();
}

} // namespace framework::analytics
