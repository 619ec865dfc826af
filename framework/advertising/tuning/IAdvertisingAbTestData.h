#pragma once

#include "framework/advertising/AdTypes.h"
#include "framework/core/abtest/IAbTestData.h"
#include "platform/core/OrderedMap.h"

namespace framework::advertising {

/// Marks an ad tuning record. One record may be of several of the kinds below.
class IAdvertisingAbTestData : public virtual IAbTestData {};

/// The tuning of interstitials and the banner. A record derives from it and sets its values when it is made.
class IInGameAdvertisingAbTestData : public virtual IAdvertisingAbTestData {
public:
    OrderedMap<AdModule, float> advertisingAvailabilityEventInfo;
    /// The player's level has to be above these.
    int minLevelForBannerShowing = 0;
    int minLevelForInterstitialShowing = 0;
    /// Seconds from the end of any full-screen ad.
    float delayBetweenInterstitials = 0;
    bool isNeedShowInterstitialBeforeResult = false;
    bool isNeedShowInterstitialAfterResult = false;
    bool isNeedShowInterstitialAfterBackground = false;
    bool isNeedShowInactivityInterstitial = false;
    /// Seconds without a touch.
    float delayBetweenInactivityInterstitials = 0;
    bool isNeedShowSettingsOpenInterstitials = false;
    bool isNeedShowSettingsCloseInterstitials = false;
    bool isNeedShowGalleryOpenInterstitials = false;
    bool isNeedShowGalleryCloseInterstitials = false;
    bool isNeedShowInGameRestartInterstitial = false;
    bool isNeedShow9ChestInterstitial = false;
    bool isNeedShowInterstitialAfterSegment = false;
};

/// How often a cross-promotion takes an interstitial's place.
class ICrossPromoAdvertisingAbTestData : public virtual IAdvertisingAbTestData {
public:
    /// Every this many interstitials; at least 1.
    int xPromoIntersititalPresentationOffset = 1;
    int xPromoInterstitialMaxPerDay = 0;
    int xPromoFirstInterstitialShowNumber = 1;
};

} // namespace framework::advertising
