#pragma once

#include "framework/advertising/controllers/AdvertisingController.h"

namespace framework::advertising {

/// What interstitials and rewarded videos have in common: one at a time, each request reported to analytics.
class FullScreenController : public AdvertisingController {
public:
    /// Names the service that has an ad ready, or else the last one. Without a started service nothing is sent.
    void SendAdAvailabilityCheck(Text adShowingPlacement, bool isAdAvailable, Text errorDescription) const;

protected:
    /// Takes on the request and returns the module to hand it to, or answers NotAvailable and returns null.
    EventAdsImplementor* BeginShow(Text adShowingPlacement, const AdResultCallback& callback);
    [[noreturn]] void RefuseHide(const AdResultCallback& callback, const char* message);
};

/// The controller of interstitials.
class InterstitialController final : public FullScreenController {
public:
    bool IsInterstitialAvailable() const { return FindReadyService() != nullptr; }
    void ShowInterstitial(Text adShowingPlacement, const AdResultCallback& callback);
    /// Not supported: answers Error and throws.
    void HideInterstitial(const AdResultCallback& callback);

private:
    bool Controls(const IEventAds& module) const override;
};

/// The controller of rewarded videos.
class RewardedVideoController final : public FullScreenController {
public:
    bool IsRewardedVideoAvailable() const { return FindReadyService() != nullptr; }
    void ShowVideo(Text adShowingPlacement, const AdResultCallback& callback);
    /// Not supported: answers Error and throws.
    void HideRewardedVideo(const AdResultCallback& callback);

private:
    bool Controls(const IEventAds& module) const override;
};

} // namespace framework::advertising
