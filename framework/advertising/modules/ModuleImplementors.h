#pragma once

#include "framework/advertising/modules/EventAdsImplementor.h"

// What each format can be asked to do, and the base from which an ad network's module of that format derives.
// No operation here has a result: the outcome arrives through the module's events.

namespace framework::advertising {

class IBanner {
public:
    virtual ~IBanner() = default;
    virtual bool IsBannerAvailable() const = 0;
    virtual void ShowBanner(const std::string& placementName) = 0;
    virtual void HideBanner() = 0;
};

class IInterstitial {
public:
    virtual ~IInterstitial() = default;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial(const std::string& placementName) = 0;
};

class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;
    virtual bool IsVideoAvailable() const = 0;
    virtual void ShowVideo(const std::string& placementName) = 0;
};

class ICrossPromo {
public:
    virtual ~ICrossPromo() = default;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial() = 0;
};

class BannerModuleImplementor : public EventAdsImplementor, public IBanner {
public:
    using EventAdsImplementor::EventAdsImplementor;
    AdModule Module() const final { return AdModule::Banner; }
    bool IsBannerAvailable() const final { return IsAvailable(); }
};

class InterstitialModuleImplementor : public EventAdsImplementor, public IInterstitial {
public:
    using EventAdsImplementor::EventAdsImplementor;
    AdModule Module() const final { return AdModule::Interstitial; }
    bool IsInterstitialAvailable() const final { return IsAvailable(); }
};

class RewardedVideoModuleImplementor : public EventAdsImplementor, public IRewardedVideo {
public:
    using EventAdsImplementor::EventAdsImplementor;
    AdModule Module() const final { return AdModule::RewardedVideo; }
    bool IsVideoAvailable() const final { return IsAvailable(); }
};

/// To the game a cross-promotion is an interstitial.
class CrossPromoModuleImplementor : public EventAdsImplementor, public ICrossPromo {
public:
    using EventAdsImplementor::EventAdsImplementor;
    AdModule Module() const final { return AdModule::Interstitial; }
    bool IsInterstitialAvailable() const final { return IsAvailable(); }
};

} // namespace framework::advertising
