/*
 * Sets the inherited interstitial and banner fields in its constructor; a field that is not
 * assigned there, such as the minimum levels or the settings and gallery switches, keeps the zero
 * or false of its base class.
 */
#pragma once

#include "framework/advertising/tuning/IAdvertisingAbTestData.h"

namespace framework::advertising {

/// The tuning for a product that has none of its own.
class DefaultAdvertisingTestData : public IInGameAdvertisingAbTestData {
public:
    DefaultAdvertisingTestData()
    {
        advertisingAvailabilityEventInfo = {
            {AdModule::RewardedVideo, 10}, {AdModule::Interstitial, 15}, {AdModule::Banner, 5}};
        delayBetweenInterstitials = 30;
        isNeedShowInterstitialBeforeResult = true;
        isNeedShowInterstitialAfterBackground = true;
        isNeedShowInactivityInterstitial = true;
        delayBetweenInactivityInterstitials = 60;
        isNeedShow9ChestInterstitial = true;
        isNeedShowInterstitialAfterSegment = true;
    }
};

} // namespace framework::advertising
