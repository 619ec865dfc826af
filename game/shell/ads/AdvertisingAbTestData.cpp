/*
 * Sets the starting values for ad tuning: numbers for the ad modules, minimum levels, delays and
 * switches.
 */
#include "game/shell/ads/AdvertisingAbTestData.h"

namespace game::shell {

AdvertisingAbTestData::AdvertisingAbTestData()
{
    using framework::advertising::AdModule;
    advertisingAvailabilityEventInfo = {
        {AdModule::RewardedVideo, 10}, {AdModule::Interstitial, 15}, {AdModule::Banner, 5}};

    // The level reads as 0 until the player state exists, which is below this minimum but meets
    // the interstitial one.
    minLevelForBannerShowing = 2;
    minLevelForInterstitialShowing = 0;
    delayBetweenInterstitials = 20;
    delayBetweenInactivityInterstitials = 60;

    // The opportunities that are not named here stay off.
    isNeedShowInterstitialAfterResult = true;
    isNeedShowInterstitialAfterBackground = true;
    isNeedShowInactivityInterstitial = true;
    isNeedShow9ChestInterstitial = true;
    isNeedShowInterstitialAfterSegment = true;
}

} // namespace game::shell
