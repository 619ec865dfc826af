#pragma once

#include "framework/advertising/modules/IAdvertisingService.h"
#include "framework/advertising/modules/ModuleImplementors.h"

#include <deque>

namespace framework::advertising {

/// A started service together with its module of one kind.
struct AdvertisingServiceInfo {
    Ref<IAdvertisingService> advertisingService;
    Ref<EventAdsImplementor> controlledElement;
    /// Of the last ad that loaded.
    std::string unitId;
};

/// Base of the controller of one ad kind. It follows that kind's module in every service, passes what happens on to
/// analytics and to its own events, and answers the request that is being served.
class AdvertisingController : public Trackable {
public:
    using Text = const std::string&;

    /// Kind, delay, result, error, ad identifier.
    Event<AdModule, int, AdActionResultType, Text, Text> OnAdRespond;
    /// Kind, result, delay, error, ad identifier, placement.
    Event<AdModule, AdActionResultType, int, Text, Text, Text> OnAdShow;
    /// Kind, result, error, ad identifier.
    Event<AdModule, AdActionResultType, Text, Text> OnAdHide;
    /// Kind, ad identifier, placement.
    Event<AdModule, Text, Text> OnAdClick;

    /// A service is asked for ads once it has reported a successful start; its events are followed from now on.
    void Initialize(const std::vector<std::shared_ptr<IAdvertisingService>>& advertisingServices);

    /// From the moment a show is handed to a module until it is hidden or has failed.
    bool IsShowing() const { return isShowing_; }
    void SetIsShowing(bool isShowing) { isShowing_ = isShowing; }
    const std::string& AdvertisingPlacement() const { return advertisingPlacement_; }
    void SetAdvertisingPlacement(std::string placement) { advertisingPlacement_ = std::move(placement); }

    /// In the order in which they started.
    const std::deque<AdvertisingServiceInfo>& ServiceInfos() const { return advertisingServiceInfos_; }

protected:
    /// The first started service that has an ad ready, or null.
    const AdvertisingServiceInfo* FindReadyService() const;

    virtual void AdvertisingService_OnAdShow(IAdvertisingService& service, AdModule adModule, AdActionResultType result,
                                             int delay, Text errorDescription, Text adIdentifier);

    /// The callback of the request being served. It is kept after the hide, because a reward may still follow.
    AdResultCallback advertisingHideCallback_;

private:
    virtual bool Controls(const IEventAds& module) const = 0;
    EventAdsImplementor* FindModule(const IAdvertisingService& service) const;
    void SubscribeOnServiceEvents(IEventAds& module);
    void Service_OnServiceInitialized(IInitializable& service, InitializationStatus status);

    void AdvertisingService_OnAdRequested(IAdvertisingService& service, AdModule adModule, Text adIdentifier);
    void AdvertisingService_OnAdRespond(IAdvertisingService& service, AdModule adModule, int delay,
                                        AdActionResultType result, Text errorDescription, Text adIdentifier);
    void AdvertisingService_OnAdExpire(IAdvertisingService& service, AdModule adModule, int delay, Text adIdentifier);
    void AdvertisingService_OnImpressionDataReceive(IAdvertisingService& service, AdModule adModule,
                                                    Text impressionJsonData, Text adIdentifier, float revenue);
    void AdvertisingService_OnAdHide(IAdvertisingService& service, AdModule adModule, AdActionResultType result,
                                     Text errorDescription, Text adIdentifier);
    void AdvertisingService_OnAdClick(IAdvertisingService& service, AdModule adModule, Text adIdentifier);

    std::deque<AdvertisingServiceInfo> advertisingServiceInfos_;
    std::string advertisingPlacement_ = "EMPTY_PLACEMENT";
    bool isShowing_ = false;
};

} // namespace framework::advertising
