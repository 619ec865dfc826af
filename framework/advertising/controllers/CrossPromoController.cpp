/*
 * Shows cross-promotions and keeps their count and the start of the current window in Preferences,
 * so both outlast the session. An availability check first clears a count whose window is over,
 * then looks for a ready service. ShowInterstitial raises the count and hands over to the module,
 * and the show event stores the window's start when the count is 1.
 */
#include "framework/advertising/controllers/CrossPromoController.h"

#include "platform/core/Time.h"
#include "platform/storage/Preferences.h"

namespace framework::advertising {
namespace {

constexpr const char* kTimesShownKey = "interstitialTimesShown";
constexpr const char* kFirstShownKey = "interstitialFirstShown";
constexpr std::int64_t kWindowSeconds = 86400;

std::int64_t UnixSecondsNow()
{
    return (Time::UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
}

} // namespace

bool CrossPromoController::IsInterstitialAvailable() const
{
    // Although const, this query may write to Preferences. ShowInterstitial depends on that to add
    // to a fresh count.
    UpdateInterstitialDailyData();
    return FindReadyService() != nullptr;
}

void CrossPromoController::ShowInterstitial(Text adShowingPlacement, const AdResultCallback& callback)
{
    // Refusing here, before anything is stored, leaves the placement and callback of a running ad
    // untouched.
    if (IsShowing() || ServiceInfos().empty()) {
        callback(AdActionResultType::NotAvailable);
        return;
    }
    SetAdvertisingPlacement(adShowingPlacement);
    advertisingHideCallback_ = callback;
    if (!IsInterstitialAvailable()) {
        callback(AdActionResultType::NotAvailable);
        return;
    }
    // Counted before the module is called, because the show event reads this number and may come
    // during the call.
    Preferences::SetInt(kTimesShownKey, CountInterstitialShownPerDay() + 1);
    SetIsShowing(true);
    static_cast<CrossPromoModuleImplementor&>(*FindReadyService()->controlledElement).ShowInterstitial();
}

void CrossPromoController::UpdateInterstitialDailyData()
{
    // With a start of 1000000 the count survives at 1086400, exactly a day later, and is cleared
    // from 1086401 on. With the default start of -1 the difference is far above a day, so each
    // check clears it.
    if (UnixSecondsNow() - FirstInterstitialShownDataInSeconds() > kWindowSeconds)
        Preferences::SetInt(kTimesShownKey, 0);
}

int CrossPromoController::CountInterstitialShownPerDay()
{
    return Preferences::GetInt(kTimesShownKey);
}

int CrossPromoController::FirstInterstitialShownDataInSeconds()
{
    return Preferences::GetInt(kFirstShownKey, -1);
}

bool CrossPromoController::Controls(const IEventAds& module) const
{
    return dynamic_cast<const CrossPromoModuleImplementor*>(&module) != nullptr;
}

void CrossPromoController::AdvertisingService_OnAdShow(IAdvertisingService& service, AdModule adModule,
                                                       AdActionResultType result, int delay, Text errorDescription,
                                                       Text adIdentifier)
{
    AdvertisingController::AdvertisingService_OnAdShow(service, adModule, result, delay, errorDescription,
                                                       adIdentifier);
    if (CountInterstitialShownPerDay() == 1)
        Preferences::SetInt(kFirstShownKey, static_cast<int>(UnixSecondsNow()));
}

} // namespace framework::advertising
