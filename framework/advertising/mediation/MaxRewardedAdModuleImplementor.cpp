/*
 * Runs rewarded videos through the SDK and reports how each one ended. A show clears the watched
 * flag, the reward sets it and reports success, and the close starts the next load and reports a
 * skip only if no reward has come. The two flags carry this state from one callback to the next.
 */
#include "framework/advertising/mediation/MaxRewardedAdModuleImplementor.h"

#include "framework/advertising/mediation/MaxUtils.h"
#include "platform/core/Log.h"

namespace framework::advertising {

MaxRewardedAdModuleImplementor::MaxRewardedAdModuleImplementor(IAdvertisingService& service)
    : RewardedVideoModuleImplementor(service),
      unit_(*this, {.format = sdk::AdFormat::Rewarded,
                    .load = {this, &MaxRewardedAdModuleImplementor::LoadRewardedAd},
                    .onLoaded = {this, [this] { SetAvailable(true); }}})
{
    unit_.Callbacks().OnDisplayed.Subscribe(this, &MaxRewardedAdModuleImplementor::Sdk_OnDisplayed);
    unit_.Callbacks().OnDisplayFailed.Subscribe(this, &MaxRewardedAdModuleImplementor::Sdk_OnDisplayFailed);
    unit_.Callbacks().OnRewardReceived.Subscribe(this, &MaxRewardedAdModuleImplementor::Sdk_OnRewardReceived);
    unit_.Callbacks().OnHidden.Subscribe(this, &MaxRewardedAdModuleImplementor::Sdk_OnHidden);
}

void MaxRewardedAdModuleImplementor::LoadRewardedAd()
{
    SetAvailable(false);
    unit_.MarkRequest();
    sdk::AdMediation::Instance().Load(sdk::AdFormat::Rewarded, unit_.Id());
    Invoke_OnAdRequested(unit_.Id());
}

void MaxRewardedAdModuleImplementor::ShowVideo(const std::string& placementName)
{
    Log::Info("[MaxRewardedAdModuleImplementor - ShowVideo] " + unit_.Id());
    // Both flags are set before the SDK is called, so that a callback finds the state of this show
    // and not of the last one.
    isWatched_ = false;
    isOnScreen_ = true;
    sdk::AdMediation::Instance().Show(sdk::AdFormat::Rewarded, unit_.Id(), placementName);
}

void MaxRewardedAdModuleImplementor::Sdk_OnDisplayed(const std::string& adUnitId)
{
    Invoke_OnAdShow(AdActionResultType::Success, unit_.ShowDelay(), "", adUnitId);
}

void MaxRewardedAdModuleImplementor::Sdk_OnDisplayFailed(const std::string& adUnitId, const sdk::AdFailure& failure)
{
    // The load withdraws the video before the failure is reported; the show delay still counts
    // from the last load answer.
    LoadRewardedAd();
    Invoke_OnAdShow(AdActionResultType::Error, unit_.ShowDelay(), MaxUtils::Describe(failure), adUnitId);
}

void MaxRewardedAdModuleImplementor::Sdk_OnRewardReceived(const std::string& adUnitId)
{
    isWatched_ = true;
    // The game goes on from here and must not be offered the spent video. After the close the flag is the next one's.
    if (isOnScreen_)
        SetAvailable(false);
    Invoke_OnAdHide(AdActionResultType::Success, "", adUnitId);
}

void MaxRewardedAdModuleImplementor::Sdk_OnHidden(const std::string& adUnitId)
{
    isOnScreen_ = false;
    LoadRewardedAd();
    // After a reward, Success has already been reported, and a Skip here would be a second ending
    // for the same show. The flag keeps its value through the load above, as only `ShowVideo`
    // clears it.
    if (!isWatched_)
        Invoke_OnAdHide(AdActionResultType::Skip, "", adUnitId);
}

} // namespace framework::advertising
