/*
 * Passes each observation to CommonEvents with the ad kind and the result turned into text. The
 * methods keep no state and work from their arguments, except that SendVideoAdsWatch also asks for
 * the network status. Banners are filtered out here, method by method, so callers report every
 * kind alike.
 */
#include "framework/advertising/controllers/AdAnalyticsTracker.h"

#include "framework/advertising/modules/IAdvertisingService.h"
#include "framework/analytics/CommonEvents.h"
#include "framework/core/network/ReachabilityHandler.h"

namespace framework::advertising {
namespace {

using analytics::CommonEvents;

// These spellings go into the events and are not the enum's own names, for example "rewarded" for
// RewardedVideo, so EnumName cannot stand in for them.
std::string AdType(AdModule module)
{
    switch (module) {
    case AdModule::None:
        return "None";
    case AdModule::Banner:
        return "banner";
    case AdModule::Interstitial:
        return "interstitial";
    case AdModule::RewardedVideo:
        return "rewarded";
    }
    // Reached only by a value outside the enum. With no default label, compilers can warn when a
    // new kind lacks a case.
    return {};
}

} // namespace

void AdAnalyticsTracker::SendAdRequested(Service service, AdModule module, Text adIdentifier)
{
    if (module != AdModule::Banner)
        CommonEvents::SendAdRequest(service.ServiceName(), AdType(module), adIdentifier);
}

void AdAnalyticsTracker::SendAdRespond(Service service, AdModule module, int delay, AdActionResultType result,
                                       Text errorDescription, Text adIdentifier)
{
    if (module != AdModule::Banner)
        CommonEvents::SendAdRespond(service.ServiceName(), AdType(module), delay, EnumName(result), errorDescription,
                                    adIdentifier);
}

// Takes no ad kind and has no filter, so banner revenue is sent like any other.
void AdAnalyticsTracker::SendImpressionDataReceive(Service service, Text impressionJsonData, Text adIdentifier,
                                                   float revenue)
{
    CommonEvents::SendImpressionData(service.ServiceName(), impressionJsonData, adIdentifier, revenue);
}

// Failed shows are sent too; the result and the error text tell them apart.
void AdAnalyticsTracker::SendAdShow(Service service, AdModule module, AdActionResultType result, int delay,
                                    Text errorDescription, Text adIdentifier, Text placement)
{
    CommonEvents::SendAdShow(service.ServiceName(), AdType(module), EnumName(result), delay, errorDescription,
                             adIdentifier, placement);
}

void AdAnalyticsTracker::SendAdClick(Service service, AdModule module, Text adIdentifier, Text placement)
{
    CommonEvents::SendAdClick(service.ServiceName(), AdType(module), adIdentifier, placement);
}

void AdAnalyticsTracker::SendAdExpire(Service service, AdModule module, int delay, Text adIdentifier)
{
    if (module != AdModule::Banner)
        CommonEvents::SendAdExpire(service.ServiceName(), AdType(module), delay, adIdentifier);
}

void AdAnalyticsTracker::SendAdAvailabilityCheck(Service service, AdModule module, bool isAvailable, Text placement,
                                                 Text errorDescription)
{
    if (module != AdModule::Banner)
        CommonEvents::SendAdAvailabilityCheck(service.ServiceName(), AdType(module), isAvailable, placement,
                                              errorDescription);
}

// Covers interstitials as well as videos.
void AdAnalyticsTracker::SendVideoAdsWatch(AdModule module, AdActionResultType result, Text placement)
{
    if (module == AdModule::Banner)
        return;
    // Read when the ad ends, not when it was requested: an ad that started online and ended
    // offline is sent with "0".
    const bool isConnected = ReachabilityHandler::Instance().NetworkStatus() != NetworkStatus::NotReachable;
    CommonEvents::SendVideoAdsWatch(AdType(module), placement, EnumName(result), isConnected ? "1" : "0");
}

} // namespace framework::advertising
