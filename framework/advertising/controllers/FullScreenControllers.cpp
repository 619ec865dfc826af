/*
 * Takes requests for interstitials and rewarded videos through one shared gate, BeginShow, which
 * either refuses or claims the showing state and returns the chosen module. The two controllers
 * differ in the module class they accept and in the show method they call on it. Each decision is
 * reported to analytics as long as a service has started. Hide requests end in an error and an
 * exception.
 */
#include "framework/advertising/controllers/FullScreenControllers.h"

#include "framework/advertising/controllers/AdAnalyticsTracker.h"
#include "framework/core/Errors.h"

namespace framework::advertising {

void FullScreenController::SendAdAvailabilityCheck(Text adShowingPlacement, bool isAdAvailable,
                                                   Text errorDescription) const
{
    // Besides leaving nothing to report on, an empty list would make the call to back() below
    // undefined.
    if (ServiceInfos().empty())
        return;
    const AdvertisingServiceInfo* ready = FindReadyService();
    const AdvertisingServiceInfo& info = ready ? *ready : ServiceInfos().back();
    AdAnalyticsTracker::SendAdAvailabilityCheck(*info.advertisingService, info.controlledElement->Module(),
                                                isAdAvailable, adShowingPlacement, errorDescription);
}

EventAdsImplementor* FullScreenController::BeginShow(Text adShowingPlacement, const AdResultCallback& callback)
{
    // Reports first and answers second, so the check is sent before the callback can start another
    // request. The null it returns becomes BeginShow's own result.
    const auto refuse = [&](const char* error) {
        SendAdAvailabilityCheck(adShowingPlacement, false, error);
        callback(AdActionResultType::NotAvailable);
        return nullptr;
    };
    if (IsShowing())
        return refuse(AdAvailabilityErrorType::AdIsShowing);
    if (ServiceInfos().empty())
        return refuse(AdAvailabilityErrorType::NoAdServiceAvailable);

    // Stored only after the two tests above: a request refused while an ad is up must not replace
    // the callback that waits for that ad's end. The refusal below comes after the replacement.
    SetAdvertisingPlacement(adShowingPlacement);
    advertisingHideCallback_ = callback;
    const AdvertisingServiceInfo* ready = FindReadyService();
    if (!ready)
        return refuse(AdAvailabilityErrorType::NoAdAvailable);
    // Set before the module gets the request, so a second request made from here on is refused as
    // AdIsShowing.
    SetIsShowing(true);
    SendAdAvailabilityCheck(adShowingPlacement, true, "");
    return ready->controlledElement;
}

void FullScreenController::RefuseHide(const AdResultCallback& callback, const char* message)
{
    SetIsShowing(false);
    // The callback has to run before the throw, since the caller gets no normal return.
    callback(AdActionResultType::Error);
    throw NotImplementedError(message);
}

void InterstitialController::ShowInterstitial(Text adShowingPlacement, const AdResultCallback& callback)
{
    if (EventAdsImplementor* module = BeginShow(adShowingPlacement, callback))
        static_cast<InterstitialModuleImplementor*>(module)->ShowInterstitial(adShowingPlacement);
}

void InterstitialController::HideInterstitial(const AdResultCallback& callback)
{
    RefuseHide(callback, "HideInterstitial method for IInterstitial not implemented");
}

bool InterstitialController::Controls(const IEventAds& module) const
{
    return dynamic_cast<const InterstitialModuleImplementor*>(&module) != nullptr;
}

void RewardedVideoController::ShowVideo(Text adShowingPlacement, const AdResultCallback& callback)
{
    if (EventAdsImplementor* module = BeginShow(adShowingPlacement, callback))
        static_cast<RewardedVideoModuleImplementor*>(module)->ShowVideo(adShowingPlacement);
}

void RewardedVideoController::HideRewardedVideo(const AdResultCallback& callback)
{
    RefuseHide(callback, "HideRewardedVideo method for IRewardedVideo not implemented");
}

bool RewardedVideoController::Controls(const IEventAds& module) const
{
    return dynamic_cast<const RewardedVideoModuleImplementor*>(&module) != nullptr;
}

} // namespace framework::advertising
