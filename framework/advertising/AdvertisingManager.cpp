/*
 * Adds the game's rules to the base advertising manager. Start-up collects the game facts and the
 * tuning records, then lets the base class initialize. Interstitial requests go to cross promo,
 * are refused by the cool-down, or pass on to the base class, while returns from the background,
 * inactivity and level changes make requests of their own. The controller callbacks close the
 * loop: a shown interstitial raises the count that schedules cross promo, and a hidden full-screen
 * ad restarts the cool-down.
 */
#include "framework/advertising/AdvertisingManager.h"

#include "framework/advertising/AdvertisingManagerSettings.h"
#include "framework/advertising/InactivityTimer.h"
#include "framework/android/XoApplicationStateRegister.h"
#include "framework/core/Errors.h"
#include "framework/core/scheduling/Scheduler.h"
#include "framework/core/services/ISoundManager.h"
#include "framework/core/services/Services.h"
#include "platform/core/Time.h"

namespace framework::advertising {
namespace {

// Blocking and releasing use the same key string, so the release matches the block made here.
void SetSoundBlocked(bool isBlocked)
{
    if (ISoundManager* soundManager = Services::SoundManager())
        soundManager->SetBlocked(isBlocked, "Modules.Advertising.AdvertisingManager");
}

// The result is ignored: a show that failed restarts the inactivity wait just as a successful one
// does.
void ResetInactivityTime(AdActionResultType)
{
    if (InactivityTimer* timer = InactivityTimer::InstanceIfExist())
        timer->ResetInactivityTimer();
}

} // namespace

IAdvertisingManager* AdvertisingManager::Instance()
{
    return Services::AdvertisingManager();
}

void AdvertisingManager::InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                                           InitializationErrorCallback onErrorCallback)
{
    // Without settings the error is reported at once, and neither callback is stored.
    const auto settings = container.GetService<IAdvertisingManagerSettings>();
    if (!settings) {
        onErrorCallback(*this, InitializationStatus::Failed);
        return;
    }
    onCompleteCallback_ = std::move(onCompleteCallback);
    onErrorCallback_ = std::move(onErrorCallback);
    // Subscribing before Initialize matters, because a status raised during that call would
    // otherwise be missed and start-up would never hear back.
    OnInitialized.Subscribe(this, &AdvertisingManager::OnManagerInitialized);
    Initialize(*settings);
}

void AdvertisingManager::OnManagerInitialized(InitializationStatus status)
{
    // Unsubscribing first makes this a one-time report, so a later status cannot call the start-up
    // callbacks again. None counts as completion, like Success.
    OnInitialized.Unsubscribe(this, &AdvertisingManager::OnManagerInitialized);
    if (status == InitializationStatus::None || status == InitializationStatus::Success)
        onCompleteCallback_();
    else if (status == InitializationStatus::Failed)
        onErrorCallback_(*this, status);
}

void AdvertisingManager::Initialize(const IAdvertisingManagerSettings& settings)
{
    android::XoApplicationStateRegister::OnApplicationEnteredBackground.Subscribe(
        this, &AdvertisingManager::XoApplicationStateRegister_OnApplicationEnteredBackground);

    // This must be set before the next two lines, since NecessaryInfo throws while the pointer is
    // null.
    advertisingNecessaryInfo_ = settings.advertisingInfo;
    NecessaryInfo().OnPersonalDataDeletingDetect.Subscribe(this, [this] { TryHideAdByModule(AdModule::Banner); });
    NecessaryInfo().OnPlayerLevelUpdate.Subscribe(this, [this](int) { RequestBanner(); });

    // The tuning is in place before the base class initializes, so anything that reads it from
    // then on finds it.
    InitializeAbTestData(settings.abTestData);
    BaseAdvertisingManager::Initialize(settings);
}

// One record may implement several of these interfaces, so each cast is tried on its own. For
// in-game and cross-promo tuning the last matching record wins, while reward placements from all
// records are added up. The two tuning pointers are kept as they are, so those records must
// outlive the manager.
void AdvertisingManager::InitializeAbTestData(const std::vector<IAdvertisingAbTestData*>& records)
{
    for (const IAdvertisingAbTestData* record : records) {
        if (const auto* inGame = dynamic_cast<const IInGameAdvertisingAbTestData*>(record))
            inGameAdvertisingAbTestData_ = inGame;
        if (const auto* rewards = dynamic_cast<const IAbTestRewardSettingsData*>(record)) {
            for (const RvPlacementAbTestData& placement : rewards->GetRewardsSettings())
                adsRewardedVideoPlacementsController_.Add(placement);
        }
        if (const auto* crossPromo = dynamic_cast<const ICrossPromoAdvertisingAbTestData*>(record))
            crossPromoAdvertisingAbTestData_ = crossPromo;
    }
}

void AdvertisingManager::TryShowAdByModule(AdModule module, const std::string& adShowingPlacement,
                                           AdResultCallback callback)
{
    // Cross promo is considered before the cool-down check below, so here the requested
    // placement's own parameters decide whether the ad may show.
    if (module == AdModule::Interstitial && IsCrossPromoAvailable()) {
        if (!IsAdModuleByPlacementAvailable(module, adShowingPlacement)) {
            callback(AdActionResultType::NotAvailable);
            return;
        }
        bannerController_.HideBanner(nullptr);
        crossPromoController_.ShowInterstitial(adShowingPlacement, callback);
    } else if (module == AdModule::Interstitial && !IsInterstitialDelayEnded()) {
        callback(AdActionResultType::NotAvailable);
    } else {
        BaseAdvertisingManager::TryShowAdByModule(module, adShowingPlacement, std::move(callback));
    }
}

void AdvertisingManager::RequestBanner()
{
    TryShowAdByModule(AdModule::Banner, AdPlacementType::DefaultPlacement);
}

RewardedVideoPlacementSettings AdvertisingManager::GetPlacementSettings(const std::string& placement)
{
    // The level is read on every call, so the settings follow the player's progress.
    return adsRewardedVideoPlacementsController_.GetPlacementSettings(placement, NecessaryInfo().CurrentPlayerLevel());
}

bool AdvertisingManager::IsInterstitialDelayEnded() const
{
    const TimeSpan sinceLastAd = Time::Now() - lastInterstitialShowDateTime_;
    // The limit is inclusive: with a delay of 30, an ad hidden 12 seconds ago gives 12 >= 30 and
    // refuses, and at exactly 30 seconds the wait is over.
    return sinceLastAd.TotalSeconds() >= InGameAdvertisingAbTestData().delayBetweenInterstitials;
}

void AdvertisingManager::CreateInactivityTimer(std::function<bool()> checkCondition)
{
    if (InactivityTimer* timer = InactivityTimer::Instance()) {
        timer->OnUpdateInactivityTimer.Subscribe(this, &AdvertisingManager::ActivityUpdater_OnUpdateInactivityTimer);
        timer->SetUpdateTimerCondition(std::move(checkCondition));
    }
}

float AdvertisingManager::InactivityTime()
{
    const InactivityTimer* timer = InactivityTimer::InstanceIfExist();
    // Without a timer this is 0, so a test against a positive inactivity delay stays false.
    return timer ? timer->InactivityTime() : 0;
}

void AdvertisingManager::ActivityUpdater_OnUpdateInactivityTimer()
{
    // Availability is checked first so that an update with nothing to show makes no request, and
    // the idle time already gathered is not reset.
    if (IsAdModuleByPlacementAvailable(AdModule::Interstitial, AdPlacementType::Inactivity))
        TryShowAdByModule(AdModule::Interstitial, AdPlacementType::Inactivity, &ResetInactivityTime);
}

void AdvertisingManager::XoApplicationStateRegister_OnApplicationEnteredBackground(bool isEntered)
{
    // False means that the application has come back. The request goes through the scheduler with
    // no delay instead of being made inside the state callback.
    if (!isEntered)
        Scheduler::Instance().CallMethodWithDelay(
            this, [this] { TryShowAdByModule(AdModule::Interstitial, AdPlacementType::Background); }, 0);
}

void AdvertisingManager::Controller_OnAdRespond(AdModule adModule, AdActionResultType result)
{
    BaseAdvertisingManager::Controller_OnAdRespond(adModule, result);
    // A banner that has loaded is asked for again so that it gets shown. The full-screen kinds
    // only load here and wait for a request.
    if (adModule == AdModule::Banner && result == AdActionResultType::Success)
        RequestBanner();
}

void AdvertisingManager::Controller_OnAdShow(AdModule adModule, AdActionResultType result)
{
    BaseAdvertisingManager::Controller_OnAdShow(adModule, result);
    // A failed show must change neither the count nor the sound. A rewarded video blocks the sound
    // too, but only interstitials are counted, as IsCrossPromoDue works from that number.
    if (result != AdActionResultType::Success || !IsFullScreen(adModule))
        return;
    if (adModule == AdModule::Interstitial)
        ++interstitialTimesShown_;
    SetSoundBlocked(true);
}

void AdvertisingManager::Controller_OnAdHide(AdModule adModule, AdActionResultType result)
{
    BaseAdvertisingManager::Controller_OnAdHide(adModule, result);
    if (!IsFullScreen(adModule))
        return;
    // The result is not looked at, and rewarded videos count as well. With a delay of 30, a
    // rewarded video closed 10 seconds ago holds interstitials back for another 20.
    lastInterstitialShowDateTime_ = Time::Now();
    SetSoundBlocked(false);
}

IAdvertisingNecessaryInfo& AdvertisingManager::NecessaryInfo() const
{
    // Throwing here turns a call made before Initialize into a clear error instead of a null
    // dereference.
    if (!advertisingNecessaryInfo_)
        throw NotImplementedError(
            "Empty value for advertisingNecessaryInfo. You should call Initialize before use them.");
    return *advertisingNecessaryInfo_;
}

const IInGameAdvertisingAbTestData& AdvertisingManager::InGameAdvertisingAbTestData() const
{
    // Reached when none of the records passed to Initialize implements the in-game tuning. The
    // cool-down check reads it, so interstitial requests depend on it.
    if (!inGameAdvertisingAbTestData_)
        throw NotImplementedError("Empty value for inGameAdvertisingAbTestData.");
    return *inGameAdvertisingAbTestData_;
}

const ICrossPromoAdvertisingAbTestData& AdvertisingManager::CrossPromoAdvertisingAbTestData() const
{
    // Cross-promo tuning is optional, so code that may run without it has to test the pointer
    // first, as the CrossPromoAbTestDataExist parameter does.
    if (!crossPromoAdvertisingAbTestData_)
        throw NotImplementedError("Empty value for advertisingAbTestData.");
    return *crossPromoAdvertisingAbTestData_;
}

} // namespace framework::advertising
