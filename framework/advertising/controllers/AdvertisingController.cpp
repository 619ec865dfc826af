/*
 * Links a controller to the one module it controls in each ad service, and turns that module's
 * reports into analytics, log lines and the controller's own events. Services are listened to from
 * Initialize on, but enter advertisingServiceInfos_ only after a successful start, so
 * FindReadyService chooses among started ones. The handlers take the placement and the callback of
 * the current request from advertisingPlacement_ and advertisingHideCallback_, which a new request
 * may replace while a handler is still running.
 */
#include "framework/advertising/controllers/AdvertisingController.h"

#include "framework/advertising/controllers/AdAnalyticsTracker.h"
#include "framework/core/debug/CustomDebug.h"

namespace framework::advertising {
namespace {

/// Our own promotions are not part of the ad funnel.
bool IsCrossPromo(const IAdvertisingService& service)
{
    return service.ServiceName() == "crosspromo";
}

} // namespace

// Has to run before the services start, because a service is listed only through the subscription
// made here. One without a matching module is passed over.
void AdvertisingController::Initialize(const std::vector<std::shared_ptr<IAdvertisingService>>& advertisingServices)
{
    for (const auto& service : advertisingServices) {
        if (EventAdsImplementor* module = FindModule(*service)) {
            service->OnServiceInitialized.Subscribe(this, &AdvertisingController::Service_OnServiceInitialized);
            SubscribeOnServiceEvents(*module);
        }
    }
}

// Services stand in the order in which they finished starting, so if B started before A and both
// have an ad, B is chosen. The pointer leads into the vector and may dangle once another service
// is added, so it should not be kept.
const AdvertisingServiceInfo* AdvertisingController::FindReadyService() const
{
    for (const AdvertisingServiceInfo& info : advertisingServiceInfos_) {
        if (info.controlledElement->IsAvailable())
            return &info;
    }
    return nullptr;
}

EventAdsImplementor* AdvertisingController::FindModule(const IAdvertisingService& service) const
{
    for (const auto& module : service.SupportedAdsModules()) {
        // The first match wins. The cast requires that Controls accepts only modules built on
        // EventAdsImplementor.
        if (Controls(*module))
            return static_cast<EventAdsImplementor*>(module.get());
    }
    return nullptr;
}

void AdvertisingController::SubscribeOnServiceEvents(IEventAds& module)
{
    module.OnAdClick.Subscribe(this, &AdvertisingController::AdvertisingService_OnAdClick);
    module.OnAdShow.Subscribe(this, &AdvertisingController::AdvertisingService_OnAdShow);
    module.OnAdHide.Subscribe(this, &AdvertisingController::AdvertisingService_OnAdHide);
    module.OnAdExpire.Subscribe(this, &AdvertisingController::AdvertisingService_OnAdExpire);
    module.OnAdRequested.Subscribe(this, &AdvertisingController::AdvertisingService_OnAdRequested);
    module.OnAdRespond.Subscribe(this, &AdvertisingController::AdvertisingService_OnAdRespond);
    module.OnImpressionDataReceive.Subscribe(this, &AdvertisingController::AdvertisingService_OnImpressionDataReceive);
}

void AdvertisingController::Service_OnServiceInitialized(IInitializable& service, InitializationStatus status)
{
    // The subscription stays after a failed start, so a later success still adds the service.
    if (status != InitializationStatus::Success)
        return;
    // Dropped after the first success, so a repeated report cannot list the service twice.
    service.OnServiceInitialized.Unsubscribe(this, &AdvertisingController::Service_OnServiceInitialized);
    auto& advertisingService = static_cast<IAdvertisingService&>(service);
    // The identifier is filled in when an ad has loaded, in AdvertisingService_OnAdRespond.
    advertisingServiceInfos_.push_back({&advertisingService, FindModule(advertisingService), ""});
}

void AdvertisingController::AdvertisingService_OnAdRequested(IAdvertisingService& service, AdModule adModule,
                                                             Text adIdentifier)
{
    AdAnalyticsTracker::SendAdRequested(service, adModule, adIdentifier);
    CustomDebug::LogFormat("On {} AdRequested: AdType = {}; AdId = {}", service.ServiceName(), adModule, adIdentifier);
}

void AdvertisingController::AdvertisingService_OnAdRespond(IAdvertisingService& service, AdModule adModule, int delay,
                                                           AdActionResultType result, Text errorDescription,
                                                           Text adIdentifier)
{
    for (AdvertisingServiceInfo& info : advertisingServiceInfos_) {
        // A failed load leaves the identifier of the last loaded ad in place.
        if (result == AdActionResultType::Success && info.advertisingService == &service)
            info.unitId = adIdentifier;
    }
    if (!IsCrossPromo(service))
        AdAnalyticsTracker::SendAdRespond(service, adModule, delay, result, errorDescription, adIdentifier);
    CustomDebug::LogFormat("On {} AdRespond: AdType = {}; AdId = {}; Result = {}; Error: {}; Delay = {}",
                           service.ServiceName(), adModule, adIdentifier, result, errorDescription, delay);
    // Raised for cross promotion too, since only analytics leaves it out.
    OnAdRespond.Raise(adModule, delay, result, errorDescription, adIdentifier);
}

// Changes no state and raises no event: whether an ad is still available is asked of the module
// itself in FindReadyService.
void AdvertisingController::AdvertisingService_OnAdExpire(IAdvertisingService& service, AdModule adModule, int delay,
                                                          Text adIdentifier)
{
    AdAnalyticsTracker::SendAdExpire(service, adModule, delay, adIdentifier);
    CustomDebug::LogFormat("On {} AdExpire: AdType = {}; AdId = {}; Delay = {}", service.ServiceName(), adModule,
                           adIdentifier, delay);
}

void AdvertisingController::AdvertisingService_OnImpressionDataReceive(IAdvertisingService& service, AdModule adModule,
                                                                       Text impressionJsonData, Text adIdentifier,
                                                                       float revenue)
{
    // The data and the revenue go to analytics alone; the log line only names the ad.
    AdAnalyticsTracker::SendImpressionDataReceive(service, impressionJsonData, adIdentifier, revenue);
    CustomDebug::LogFormat("On {} ImpressionDataReceive: AdType = {}; AdId = {};", service.ServiceName(), adModule,
                           adIdentifier);
}

void AdvertisingController::AdvertisingService_OnAdShow(IAdvertisingService& service, AdModule adModule,
                                                        AdActionResultType result, int delay, Text errorDescription,
                                                        Text adIdentifier)
{
    // The callback may make the next request, which replaces the placement.
    const std::string placement = advertisingPlacement_;
    if (!IsCrossPromo(service))
        AdAnalyticsTracker::SendAdShow(service, adModule, result, delay, errorDescription, adIdentifier, placement);
    // A failed show is not followed by a hide, so the request ends here. The flag is cleared
    // before the callback, which may ask for the next ad at once.
    if (result == AdActionResultType::Error) {
        isShowing_ = false;
        advertisingHideCallback_(result);
    }
    CustomDebug::LogFormat("On {} AdShow: AdType = {}; AdId = {}; Result = {}; Error: {}; Delay = {}",
                           service.ServiceName(), adModule, adIdentifier, result, errorDescription, delay);
    // Comes after the callback, so it carries the copied placement and still describes this
    // request.
    OnAdShow.Raise(adModule, result, delay, errorDescription, adIdentifier, placement);
}

void AdvertisingController::AdvertisingService_OnAdHide(IAdvertisingService& service, AdModule adModule,
                                                        AdActionResultType result, Text errorDescription,
                                                        Text adIdentifier)
{
    // A subscriber may make the next request; the result still belongs to this one.
    const AdResultCallback callback = advertisingHideCallback_;
    // Cleared before the event and the callback, because the manager decides during the event
    // whether the banner may return, and it may not while a full-screen ad counts as showing.
    isShowing_ = false;
    CustomDebug::LogFormat("On {} AdHide: AdType = {}; AdId = {}; Result = {}; Error: {};", service.ServiceName(),
                           adModule, adIdentifier, result, errorDescription);
    // Sent before anyone is told, while advertisingPlacement_ still belongs to this request.
    AdAnalyticsTracker::SendVideoAdsWatch(adModule, result, advertisingPlacement_);
    OnAdHide.Raise(adModule, result, errorDescription, adIdentifier);
    callback(result);
}

// The service reports a click without a placement, so the one of the current request is added
// here.
void AdvertisingController::AdvertisingService_OnAdClick(IAdvertisingService& service, AdModule adModule,
                                                         Text adIdentifier)
{
    if (!IsCrossPromo(service))
        AdAnalyticsTracker::SendAdClick(service, adModule, adIdentifier, advertisingPlacement_);
    CustomDebug::LogFormat("On {} AdClick: AdType = {}; AdId = {};", service.ServiceName(), adModule, adIdentifier);
    OnAdClick.Raise(adModule, adIdentifier, advertisingPlacement_);
}

} // namespace framework::advertising
