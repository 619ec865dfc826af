/*
 * Keeps an interstitial loading or ready and turns the SDK's display callbacks into module events.
 * `LoadInterstitial` runs when the service starts, after a failed load by way of `MaxAdUnit`,
 * after a failed display and after a close. A show only asks the SDK; its outcome comes back
 * through the callbacks.
 */
#include "framework/advertising/mediation/MaxInterstitialModuleImplementor.h"

#include "framework/advertising/mediation/MaxUtils.h"
#include "platform/core/Log.h"

namespace framework::advertising {

MaxInterstitialModuleImplementor::MaxInterstitialModuleImplementor(IAdvertisingService& service)
    : InterstitialModuleImplementor(service),
      unit_(*this, {.format = sdk::AdFormat::Interstitial,
                    .load = {this, &MaxInterstitialModuleImplementor::LoadInterstitial},
                    .onLoaded = {this, [this] { SetAvailable(true); }}})
{
    unit_.Callbacks().OnDisplayed.Subscribe(this, &MaxInterstitialModuleImplementor::Sdk_OnDisplayed);
    unit_.Callbacks().OnDisplayFailed.Subscribe(this, &MaxInterstitialModuleImplementor::Sdk_OnDisplayFailed);
    unit_.Callbacks().OnHidden.Subscribe(this, &MaxInterstitialModuleImplementor::Sdk_OnHidden);
}

void MaxInterstitialModuleImplementor::LoadInterstitial()
{
    // Withdrawn before the new load starts, as `onLoaded` sets it again once the answer is in.
    SetAvailable(false);
    unit_.MarkRequest();
    Log::Info("[MaxInterstitialModuleImplementor - LoadInterstitial] " + unit_.Id());
    sdk::AdMediation::Instance().Load(sdk::AdFormat::Interstitial, unit_.Id());
    Invoke_OnAdRequested(unit_.Id());
}

void MaxInterstitialModuleImplementor::ShowInterstitial(const std::string& placementName)
{
    sdk::AdMediation::Instance().Show(sdk::AdFormat::Interstitial, unit_.Id(), placementName);
}

void MaxInterstitialModuleImplementor::Sdk_OnDisplayed(const std::string& adUnitId)
{
    Invoke_OnAdShow(AdActionResultType::Success, unit_.ShowDelay(), "", adUnitId);
}

void MaxInterstitialModuleImplementor::Sdk_OnDisplayFailed(const std::string& adUnitId, const sdk::AdFailure& failure)
{
    // Loading first makes the ad unavailable before listeners hear of the failure. `ShowDelay` is
    // not disturbed by it, as `MarkRequest` moves only the request date.
    LoadInterstitial();
    Invoke_OnAdShow(AdActionResultType::Error, unit_.ShowDelay(), MaxUtils::Describe(failure), adUnitId);
}

void MaxInterstitialModuleImplementor::Sdk_OnHidden(const std::string& adUnitId)
{
    // Comes before the report, so that a listener that answers the hide by asking for another ad
    // does not find the spent one available.
    LoadInterstitial();
    Invoke_OnAdHide(AdActionResultType::Skip, "", adUnitId);
}

} // namespace framework::advertising
