/*
 * Locks or unlocks interstitials and the banner together under one reason.
 */
#include "game/shell/ads/AdvertisingLockReasons.h"

#include "framework/advertising/AdvertisingManager.h"

namespace game::shell {

void AdvertisingLockReasons::SetLockedForRateUs(bool isLocked)
{
    using namespace framework::advertising;
    IAdvertisingManager* advertising = AdvertisingManager::Instance();
    // Without a manager the call is dropped, not remembered for later.
    if (!advertising)
        return;

    for (const AdModule module : {AdModule::Interstitial, AdModule::Banner}) {
        // Both branches pass the same reason, which pairs an unlock with its lock.
        if (isLocked)
            advertising->LockAd(module, InterstitialLockRateUs);
        else
            advertising->UnlockAd(module, InterstitialLockRateUs);
    }
}

} // namespace game::shell
