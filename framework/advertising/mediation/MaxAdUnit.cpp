/*
 * Turns the SDK's callbacks for one ad format into events of the module that the unit serves. The
 * module calls `MarkRequest` before it loads; the answer then sets the response date, from which
 * show delays are counted, and either resets the retry counter or schedules another load. Clicks
 * go straight to the module, and revenue is passed on with a JSON record.
 */
#include "framework/advertising/mediation/MaxAdUnit.h"

#include "framework/advertising/mediation/MaxUtils.h"
#include "framework/advertising/mediation/XoMaxSettings.h"
#include "framework/core/scheduling/Scheduler.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace framework::advertising {
namespace {

constexpr int kLongestRetryExponent = 6;

/// Halves go to the even neighbour. An ad may wait longer than an int of milliseconds can tell.
int MillisecondsSince(DateTime start)
{
    // The limit is 2147483647 ms, a little under 25 days, so a wait of 30 days, or 2592000000 ms,
    // is reported as the limit. The clamp has to come before the cast, as casting a double beyond
    // the range of int is undefined.
    constexpr double kLimit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::nearbyint((Time::Now() - start).TotalMilliseconds()), -kLimit, kLimit));
}

} // namespace

// `responseDate_` copies `requestDate_`, which works because the latter is declared first. Until
// the first answer, `ShowDelay` counts from construction.
MaxAdUnit::MaxAdUnit(EventAdsImplementor& module, Setup setup)
    : module_(module), setup_(std::move(setup)), requestDate_(Time::Now()), responseDate_(requestDate_)
{
    Callbacks().OnLoaded.Subscribe(this, &MaxAdUnit::Sdk_OnLoaded);
    Callbacks().OnLoadFailed.Subscribe(this, &MaxAdUnit::Sdk_OnLoadFailed);
    Callbacks().OnClicked.Subscribe(&module_, &EventAdsImplementor::Invoke_OnAdClick);
    Callbacks().OnRevenuePaid.Subscribe(this, &MaxAdUnit::Sdk_OnRevenuePaid);
}

std::string MaxAdUnit::Id() const
{
    if (!XoMaxSettings::DoesInstanceExist())
        return {};
    switch (setup_.format) {
    case sdk::AdFormat::Interstitial:
        return XoMaxSettings::Instance().interstitialId;
    case sdk::AdFormat::Rewarded:
        return XoMaxSettings::Instance().rewardedId;
    case sdk::AdFormat::Banner:
        return XoMaxSettings::Instance().bannerId;
    }
    return {};
}

void MaxAdUnit::MarkRequest()
{
    requestDate_ = Time::Now();
}

int MaxAdUnit::ResponseDelay() const
{
    return MillisecondsSince(requestDate_);
}

int MaxAdUnit::ShowDelay() const
{
    return MillisecondsSince(responseDate_);
}

void MaxAdUnit::Sdk_OnLoaded(const std::string& adUnitId)
{
    // The module marks itself available here, before listeners of the answer can ask for a show.
    setup_.onLoaded();
    responseDate_ = Time::Now();
    retryAttempt_ = 0;
    module_.Invoke_OnAdRespond(ResponseDelay(), AdActionResultType::Success, "", adUnitId);
}

void MaxAdUnit::Sdk_OnLoadFailed(const std::string& adUnitId, const sdk::AdFailure& failure)
{
    responseDate_ = Time::Now();
    // The first failure gives 1 and a wait of 1 << 1 = 2 seconds; the sixth gives 6 and 64
    // seconds, and the cap holds it there until a load succeeds.
    retryAttempt_ = std::min(retryAttempt_ + 1, kLongestRetryExponent);
    Scheduler::Instance().CallMethodWithDelay(&module_, setup_.load, static_cast<float>(1 << retryAttempt_));
    module_.Invoke_OnAdRespond(ResponseDelay(), AdActionResultType::Error, MaxUtils::Describe(failure), adUnitId);
}

void MaxAdUnit::Sdk_OnRevenuePaid(const sdk::AdImpression& impression)
{
    if (module_.Module() == AdModule::Interstitial)
        Log::Info("---> Inter1 revenue paid {0}", impression.revenue);
    else if (module_.Module() == AdModule::RewardedVideo)
        Log::Info("---> Rewarded1 revenue {0}", impression.revenue);
    module_.Invoke_OnImpressionDataReceive(MaxUtils::GetRevenueInfo(module_.Module(), impression), impression.adUnitId,
                                           static_cast<float>(impression.revenue));
}

} // namespace framework::advertising
