#pragma once

#include "framework/advertising/IAdvertisingManager.h"
#include "framework/advertising/controllers/BannerController.h"
#include "framework/advertising/controllers/CrossPromoController.h"
#include "framework/advertising/controllers/FullScreenControllers.h"
#include "framework/advertising/placements/AdPlacementBuilder.h"
#include "framework/core/startup/ServicesInitializer.h"

namespace framework::advertising {

/// The part of the ad manager that knows no game: controllers, placements, locks and the banner's visibility.
class BaseAdvertisingManager : public ServicesInitializer, public IAdvertisingManager {
public:
    /// Raised for every full-screen request that passed its checks, and for every banner request.
    Event<AdModule> OnAdBeforeShow;

    /// Starts the services that run on this platform, after building the placements.
    void Initialize(const IAdvertisingManagerSettings& settings) override;

    void TryShowAdByModule(AdModule module, const std::string& adShowingPlacement,
                           AdResultCallback callback = {}) override;
    void TryHideAdByModule(AdModule module, AdResultCallback callback = {}) override;
    bool IsAdModuleByPlacementAvailable(AdModule module, const std::string& placementName) override;
    void LockAd(AdModule adModule, const std::string& reason) override;
    void UnlockAd(AdModule adModule, const std::string& reason) override;
    bool IsFullScreenAdShowing() const override;
    bool IsBannerShowing() const { return bannerController_.IsShowing(); }

protected:
    BaseAdvertisingManager();

    virtual void FillPreDefinedAvailabilityParameters();
    virtual void FillPreDefinedPlacements();
    /// In order, so that a model may derive from an earlier one.
    void AddPlacements(const std::vector<AdPlacementModel>& models);

    virtual void Controller_OnAdRespond(AdModule adModule, AdActionResultType result);
    virtual void Controller_OnAdShow(AdModule adModule, AdActionResultType result);
    virtual void Controller_OnAdHide(AdModule adModule, AdActionResultType result);

    bool IsInterstitialAvailable() const;
    bool IsRewardedVideoAvailable() const;
    bool IsBannerAvailable() const;
    virtual bool IsCrossPromoInterstitialAvailable() const;

    AdAvailabilityParametersLib availabilityParametersLib_;
    AdPlacementsController adPlacementsController_;
    BannerController bannerController_;
    CrossPromoController crossPromoController_;

private:
    IAdvertisingService* FindService(std::type_index type) const override;
    void AvailableServices_OnCollectionChanged(CollectionChange change, IInitializable& service) override;

    void Follow(AdvertisingController& controller);
    bool IsFreeToShow(AdModule module) const;
    void ShowAdByModule(AdModule module, const std::string& placement, const AdResultCallback& callback);
    void SendAdAvailabilityCheckByModule(AdModule module, const std::string& placement,
                                         const char* errorDescription) const;
    void UpdateBannerVisibility(const std::string& placement, const AdResultCallback& callback);
    void UpdateBannerVisibility();
    std::vector<std::string>& LockReasons(AdModule module);

    InterstitialController interstitialController_;
    RewardedVideoController rewardedVideoController_;
    std::map<std::type_index, Ref<IAdvertisingService>> availableAdvertisingServices_;
    std::map<AdModule, std::vector<std::string>> lockAdReasons_ = {
        {AdModule::Banner, {}}, {AdModule::Interstitial, {}}, {AdModule::RewardedVideo, {}}};
    /// The banner is on screen while it is wanted and its placement is available.
    bool isNeedShowBanner_ = false;
};

} // namespace framework::advertising
