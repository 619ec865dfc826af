/*
 * Declares the stateless functions through which AdvertisingController reports requests, answers,
 * shows, clicks, expiries, revenue and finished ads to analytics.
 */
#pragma once

#include "framework/advertising/AdTypes.h"

namespace framework::advertising {

// Used by reference only, so a declaration is enough here; the source file includes the full
// class.
class IAdvertisingService;

/// Turns what the controllers observe into the ad funnel's events. Of a banner only shows, clicks and revenue are sent.
class AdAnalyticsTracker {
public:
    using Service = const IAdvertisingService&;
    using Text = const std::string&;

    static void SendAdRequested(Service service, AdModule module, Text adIdentifier);
    static void SendAdRespond(Service service, AdModule module, int delay, AdActionResultType result,
                              Text errorDescription, Text adIdentifier);
    static void SendImpressionDataReceive(Service service, Text impressionJsonData, Text adIdentifier, float revenue);
    static void SendAdShow(Service service, AdModule module, AdActionResultType result, int delay,
                           Text errorDescription, Text adIdentifier, Text placement);
    static void SendAdClick(Service service, AdModule module, Text adIdentifier, Text placement);
    static void SendAdExpire(Service service, AdModule module, int delay, Text adIdentifier);
    // Names no ad identifier, because a check may fail with no ad loaded at all.
    static void SendAdAvailabilityCheck(Service service, AdModule module, bool isAvailable, Text placement,
                                        Text errorDescription);
    // Needs no service: the event consists of the kind, the placement, the result and the
    // connection state.
    static void SendVideoAdsWatch(AdModule module, AdActionResultType result, Text placement);
};

} // namespace framework::advertising
