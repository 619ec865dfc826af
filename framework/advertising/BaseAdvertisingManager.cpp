/*
 * Decides whether an ad may be shown, hands the request to the controller of its kind and passes
 * the controllers' reports on through the manager's own events. A request meets the network check
 * first and then the placement check, whose predefined parameters lead back to the availability
 * methods here: no full-screen ad on screen, no lock on the kind, an ad ready in the controller. A
 * banner request is also remembered in isNeedShowBanner_, and the banner's visibility is worked
 * out again after a banner lock or unlock, a loaded banner and the end of a full-screen ad.
 */
#include "framework/advertising/BaseAdvertisingManager.h"

#include "framework/advertising/AdvertisingManagerSettings.h"
#include "framework/advertising/placements/AdAvailabilityParameterType.h"
#include "framework/core/Errors.h"
#include "framework/core/debug/CustomDebug.h"
#include "framework/core/network/ReachabilityHandler.h"
#include "platform/core/TypeName.h"

#include <algorithm>
#include <limits>

namespace framework::advertising {
namespace {

using Parameter = AdAvailabilityParameterType;

void LogNotImplemented(AdModule module)
{
    CustomDebug::LogErrorFormat("{0} is not implemented!", module);
}

} // namespace

BaseAdvertisingManager::BaseAdvertisingManager()
{
    // Subscribed here, before Initialize hands out any service, so that even the first report of a
    // service is passed on.
    Follow(interstitialController_);
    Follow(rewardedVideoController_);
    Follow(bannerController_);
    Follow(crossPromoController_);
}

// The lambdas name the leading arguments they need and swallow the rest, because the controllers
// report more (error text, identifier, placement) than the manager's events carry. The three
// handlers are virtual, so a derived manager can add its own reaction; a click goes straight
// through.
void BaseAdvertisingManager::Follow(AdvertisingController& controller)
{
    // Here the delay stands between the kind and the result, so it needs a place of its own in the
    // list.
    controller.OnAdRespond.Subscribe(this, [this](AdModule module, int, AdActionResultType result, auto&&...) {
        Controller_OnAdRespond(module, result);
    });
    controller.OnAdShow.Subscribe(
        this, [this](AdModule module, AdActionResultType result, auto&&...) { Controller_OnAdShow(module, result); });
    controller.OnAdHide.Subscribe(
        this, [this](AdModule module, AdActionResultType result, auto&&...) { Controller_OnAdHide(module, result); });
    controller.OnAdClick.Subscribe(this, [this](AdModule module, auto&&...) { OnAdClick.Raise(module); });
}

// The order of the steps matters: controllers subscribe before the services start, and parameters
// are in the library before placements are built from them.
void BaseAdvertisingManager::Initialize(const IAdvertisingManagerSettings& settings)
{
    // A copy, because unsupported services are taken out while the settings stay constant. Each
    // entry is dereferenced, so none may be null.
    auto services = settings.adServices;
    std::erase_if(services, [](const auto& service) { return !service->IsSupportedByCurrentPlatform(); });
    interstitialController_.Initialize(services);
    bannerController_.Initialize(services);
    rewardedVideoController_.Initialize(services);
    crossPromoController_.Initialize(services);

    FillPreDefinedAvailabilityParameters();
    availabilityParametersLib_.Add(settings.adAvailabilityParameters);
    FillPreDefinedPlacements();
    AddPlacements(settings.advertisingPlacements);

    // Comes last: a controller lists a service only when it hears of its successful start, so it
    // has to be listening by now.
    ServicesInitializer::Initialize({services.begin(), services.end()});
}

void BaseAdvertisingManager::FillPreDefinedAvailabilityParameters()
{
    constexpr int kLast = std::numeric_limits<int>::max();
    // The lambdas ask the manager anew at each check, so a new lock or a full-screen ad counts at
    // once. Interstitials get two entries, one for the interstitial controller and one for cross
    // promotion; a placement chooses by naming the parameter.
    availabilityParametersLib_.Add({
        {AdModule::Interstitial, Parameter::DefaultParameter, [this](auto&) { return IsInterstitialAvailable(); },
         kLast},
        {AdModule::Banner, Parameter::DefaultParameter, [this](auto&) { return IsBannerAvailable(); }, kLast},
        {AdModule::RewardedVideo, Parameter::DefaultParameter, [this](auto&) { return IsRewardedVideoAvailable(); },
         kLast},
        {AdModule::Interstitial, Parameter::DefaultCrossPromoAvailability,
         [this](auto&) { return IsCrossPromoInterstitialAvailable(); }, kLast},
    });
}

void BaseAdvertisingManager::FillPreDefinedPlacements()
{
    // The default parameter is the single condition, so the default placement of a kind rests on
    // the matching availability method of this class.
    for (const AdModule module : {AdModule::Interstitial, AdModule::RewardedVideo, AdModule::Banner})
        AddPlacements({{module, AdPlacementType::DefaultPlacement, "", {Parameter::DefaultParameter}}});
}

void BaseAdvertisingManager::AddPlacements(const std::vector<AdPlacementModel>& models)
{
    // The builder works on the same controller that receives the results. Each placement is added
    // before the next is created, so a model listed ahead of the one it derives from would not
    // find it.
    const AdPlacementBuilder builder(availabilityParametersLib_, adPlacementsController_);
    for (const AdPlacementModel& model : models)
        adPlacementsController_.AddPlacement(builder.CreatePlacementSpec(model));
}

void BaseAdvertisingManager::TryShowAdByModule(AdModule module, const std::string& adShowingPlacement,
                                               AdResultCallback callback)
{
    // The wish for a banner is recorded whatever the checks below say.
    if (module == AdModule::Banner)
        ShowAdByModule(module, adShowingPlacement, callback);

    // Asked before availability, so an offline request ends as NoInternet even when an ad is
    // already loaded.
    if (ReachabilityHandler::Instance().NetworkStatus() == NetworkStatus::NotReachable) {
        SendAdAvailabilityCheckByModule(module, adShowingPlacement, AdAvailabilityErrorType::NoInternet);
        callback(AdActionResultType::NoInternet);
    } else if (IsAdModuleByPlacementAvailable(module, adShowingPlacement)) {
        ShowAdByModule(module, adShowingPlacement, callback);
    } else {
        // This one answer covers an ad that is not loaded, a locked kind, a full-screen ad on
        // screen and an unmet placement condition.
        SendAdAvailabilityCheckByModule(module, adShowingPlacement, AdAvailabilityErrorType::NoAdAvailable);
        callback(AdActionResultType::NotAvailable);
    }
}

// Full-screen kinds must have passed the checks of TryShowAdByModule, as nothing is checked again
// for them here. The banner is checked in UpdateBannerVisibility.
void BaseAdvertisingManager::ShowAdByModule(AdModule module, const std::string& placement,
                                            const AdResultCallback& callback)
{
    OnAdBeforeShow.Raise(module);
    switch (module) {
    case AdModule::RewardedVideo:
        // Hides the banner but leaves isNeedShowBanner_ set, so that Controller_OnAdHide can bring
        // it back.
        bannerController_.HideBanner(nullptr);
        rewardedVideoController_.ShowVideo(placement, callback);
        break;
    case AdModule::Interstitial:
        bannerController_.HideBanner(nullptr);
        interstitialController_.ShowInterstitial(placement, callback);
        break;
    case AdModule::Banner:
        // The wish and the placement are stored before the update, which reads the flag at once.
        // Later updates without a request take the placement from the controller.
        isNeedShowBanner_ = true;
        bannerController_.SetAdvertisingPlacement(placement);
        UpdateBannerVisibility(placement, callback);
        break;
    default:
        LogNotImplemented(module);
    }
}

// Called for refusals alone, hence the fixed false. A banner is left out, as AdAnalyticsTracker
// drops this event for banners too.
void BaseAdvertisingManager::SendAdAvailabilityCheckByModule(AdModule module, const std::string& placement,
                                                             const char* errorDescription) const
{
    if (module == AdModule::RewardedVideo)
        rewardedVideoController_.SendAdAvailabilityCheck(placement, false, errorDescription);
    else if (module == AdModule::Interstitial)
        interstitialController_.SendAdAvailabilityCheck(placement, false, errorDescription);
}

// Can be called after any change, since it works from the present state and not from what changed.
// The callback is not used when the banner stays hidden; TryShowAdByModule answers a refused
// request itself.
void BaseAdvertisingManager::UpdateBannerVisibility(const std::string& placement, const AdResultCallback& callback)
{
    if (isNeedShowBanner_ && IsAdModuleByPlacementAvailable(AdModule::Banner, placement))
        bannerController_.ShowBanner(placement, callback);
    else
        bannerController_.HideBanner(nullptr);
}

void BaseAdvertisingManager::UpdateBannerVisibility()
{
    UpdateBannerVisibility(bannerController_.AdvertisingPlacement(), nullptr);
}

void BaseAdvertisingManager::TryHideAdByModule(AdModule module, AdResultCallback callback)
{
    switch (module) {
    case AdModule::Banner:
        // Without this the next unlock or loaded banner would bring the banner back.
        isNeedShowBanner_ = false;
        bannerController_.HideBanner(callback);
        break;
    case AdModule::RewardedVideo:
        rewardedVideoController_.HideRewardedVideo(callback);
        break;
    case AdModule::Interstitial:
        interstitialController_.HideInterstitial(callback);
        break;
    default:
        LogNotImplemented(module);
    }
}

bool BaseAdvertisingManager::IsAdModuleByPlacementAvailable(AdModule module, const std::string& placementName)
{
    // The lock table has entries for these three kinds only, and IsFreeToShow would throw for
    // another.
    if (module != AdModule::RewardedVideo && module != AdModule::Interstitial && module != AdModule::Banner) {
        LogNotImplemented(module);
        return false;
    }
    // The full-screen check applies to every placement, including one whose own parameters do not
    // ask for it.
    return !IsFullScreenAdShowing() && adPlacementsController_.IsAdModuleByPlacementAvailable(module, placementName);
}

bool BaseAdvertisingManager::IsFullScreenAdShowing() const
{
    return interstitialController_.IsShowing() || rewardedVideoController_.IsShowing() ||
           crossPromoController_.IsShowing();
}

bool BaseAdvertisingManager::IsFreeToShow(AdModule module) const
{
    return !IsFullScreenAdShowing() && lockAdReasons_.at(module).empty();
}

bool BaseAdvertisingManager::IsInterstitialAvailable() const
{
    return IsFreeToShow(AdModule::Interstitial) && interstitialController_.IsInterstitialAvailable();
}

bool BaseAdvertisingManager::IsRewardedVideoAvailable() const
{
    return IsFreeToShow(AdModule::RewardedVideo) && rewardedVideoController_.IsRewardedVideoAvailable();
}

bool BaseAdvertisingManager::IsBannerAvailable() const
{
    return IsFreeToShow(AdModule::Banner) && bannerController_.IsBannerAvailable();
}

bool BaseAdvertisingManager::IsCrossPromoInterstitialAvailable() const
{
    // Cross promotion has no kind of its own, so a lock on interstitials stops it as well.
    return IsFreeToShow(AdModule::Interstitial) && crossPromoController_.IsInterstitialAvailable();
}

void BaseAdvertisingManager::LockAd(AdModule adModule, const std::string& reason)
{
    // Stored before the update, so the banner disappears at once. A full-screen kind needs no
    // update: the lock is read at the next request, and an ad already on screen stays.
    LockReasons(adModule).push_back(reason);
    if (adModule == AdModule::Banner)
        UpdateBannerVisibility();
}

// Removes one matching entry at most. After two locks for "shop" one unlock leaves one entry, and
// the kind stays locked. An unknown reason changes nothing.
void BaseAdvertisingManager::UnlockAd(AdModule adModule, const std::string& reason)
{
    std::vector<std::string>& reasons = LockReasons(adModule);
    if (const auto found = std::ranges::find(reasons, reason); found != reasons.end())
        reasons.erase(found);
    if (adModule == AdModule::Banner)
        UpdateBannerVisibility();
}

std::vector<std::string>& BaseAdvertisingManager::LockReasons(AdModule module)
{
    const auto found = lockAdReasons_.find(module);
    // A kind without an entry is an error of the caller, so it throws where operator[] would
    // quietly create a list.
    if (found == lockAdReasons_.end())
        throw KeyNotFoundError(fmt::format("{} cannot be locked", module));
    return found->second;
}

void BaseAdvertisingManager::Controller_OnAdRespond(AdModule adModule, AdActionResultType result)
{
    // A banner that was wanted before it had loaded can appear now.
    if (adModule == AdModule::Banner && result == AdActionResultType::Success)
        UpdateBannerVisibility();
    OnAdRespond.Raise(adModule, result);
}

void BaseAdvertisingManager::Controller_OnAdShow(AdModule adModule, AdActionResultType result)
{
    OnAdShow.Raise(adModule, result);
}

void BaseAdvertisingManager::Controller_OnAdHide(AdModule adModule, AdActionResultType result)
{
    // The controller clears its showing flag before it reports the hide, so the full-screen check
    // no longer holds a wanted banner back.
    if (IsFullScreen(adModule))
        UpdateBannerVisibility();
    OnAdHide.Raise(adModule, result);
}

IAdvertisingService* BaseAdvertisingManager::FindService(std::type_index type) const
{
    // The key is the class of the object itself, so asking for one of its base classes finds
    // nothing.
    const auto found = availableAdvertisingServices_.find(type);
    if (found != availableAdvertisingServices_.end())
        return found->second;
    CustomDebug::LogErrorFormat("Service with type {0} is empty", FullTypeName(type));
    return nullptr;
}

// Keeps the lookup table in step with the services the initializer holds. The cast relies on
// Initialize handing over ad services only. Two objects of one class would share a key, so the
// second is refused with an exception.
void BaseAdvertisingManager::AvailableServices_OnCollectionChanged(CollectionChange change, IInitializable& service)
{
    if (change == CollectionChange::Remove)
        availableAdvertisingServices_.erase(typeid(service));
    else if (!availableAdvertisingServices_.emplace(typeid(service), &static_cast<IAdvertisingService&>(service))
                  .second)
        throw ArgumentError("There is already an ad service of the class " + FullTypeName(typeid(service)));
}

} // namespace framework::advertising
