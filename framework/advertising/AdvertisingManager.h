#pragma once

#include "framework/advertising/BaseAdvertisingManager.h"
#include "framework/advertising/IAdvertisingNecessaryInfo.h"
#include "framework/advertising/tuning/AdsRewardedVideoPlacementsController.h"
#include "framework/core/startup/IInitializableService.h"
#include "platform/core/DateTime.h"

namespace framework::advertising {

/// The advertising service: the base manager with the game's rules. It paces interstitials, offers one after a spell
/// of inactivity and on return from the background, and keeps asking for the banner as the player's level rises.
class AdvertisingManager final : public BaseAdvertisingManager, public IInitializableService {
public:
    using InitQueueService = InitQueueServiceAttribute<4, IAdvertisingManager>;

    /// Null until the start-up queue has registered the manager.
    static IAdvertisingManager* Instance();

    /// Reports Failed without an `IAdvertisingManagerSettings` in the container, or when an ad service fails.
    void InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                           InitializationErrorCallback onErrorCallback) override;
    void Initialize(const IAdvertisingManagerSettings& settings) override;

    void TryShowAdByModule(AdModule module, const std::string& adShowingPlacement,
                           AdResultCallback callback = {}) override;
    RewardedVideoPlacementSettings GetPlacementSettings(const std::string& placement) override;
    void CreateInactivityTimer(std::function<bool()> checkCondition = nullptr) override;

    /// Whether the cool-down after the last full-screen ad is over.
    bool IsInterstitialDelayEnded() const;
    static float InactivityTime();

private:
    void FillPreDefinedAvailabilityParameters() override;
    void FillPreDefinedPlacements() override;
    void Controller_OnAdRespond(AdModule adModule, AdActionResultType result) override;
    void Controller_OnAdShow(AdModule adModule, AdActionResultType result) override;
    void Controller_OnAdHide(AdModule adModule, AdActionResultType result) override;

    void InitializeAbTestData(const std::vector<IAdvertisingAbTestData*>& records);
    void OnManagerInitialized(InitializationStatus status);
    void XoApplicationStateRegister_OnApplicationEnteredBackground(bool isEntered);
    void ActivityUpdater_OnUpdateInactivityTimer();

    void RequestBanner();
    bool IsCrossPromoAvailable() const;
    bool IsCrossPromoDue() const;

    IAdvertisingNecessaryInfo& NecessaryInfo() const;
    const IInGameAdvertisingAbTestData& InGameAdvertisingAbTestData() const;
    const ICrossPromoAdvertisingAbTestData& CrossPromoAdvertisingAbTestData() const;

    IAdvertisingNecessaryInfo* advertisingNecessaryInfo_ = nullptr;
    const IInGameAdvertisingAbTestData* inGameAdvertisingAbTestData_ = nullptr;
    const ICrossPromoAdvertisingAbTestData* crossPromoAdvertisingAbTestData_ = nullptr;
    AdsRewardedVideoPlacementsController adsRewardedVideoPlacementsController_;
    /// When the last full-screen ad was hidden. The smallest date-time is long enough ago for any cool-down.
    DateTime lastInterstitialShowDateTime_ = DateTime::MinValue();
    int interstitialTimesShown_ = 0;
    Callback<> onCompleteCallback_;
    InitializationErrorCallback onErrorCallback_;
};

} // namespace framework::advertising
