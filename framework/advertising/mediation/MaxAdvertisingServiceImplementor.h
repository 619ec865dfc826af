#pragma once

#include "framework/advertising/modules/IAdvertisingService.h"

namespace framework::advertising {

class MaxBannerModuleImplementor;
class MaxInterstitialModuleImplementor;
class MaxRewardedAdModuleImplementor;

/// The ad service over the mediation SDK, with a module for each format that `XoMaxSettings` enables. The SDK itself
/// is started earlier, by the privacy manager.
class MaxAdvertisingServiceImplementor final : public IAdvertisingService {
public:
    MaxAdvertisingServiceImplementor();

    bool IsSupportedByCurrentPlatform() const override { return true; }
    std::string ServiceName() const override { return "max"; }
    const Modules& SupportedAdsModules() const override { return supportedAdsModules_; }

    bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override {}
    void SetUserConsent(bool isConsentAvailable) override;
    /// Starts the first loads and reports Success, even with no module at all.
    void Initialize() override;

private:
    template <class Module>
    Module* AddModule();

    Modules supportedAdsModules_;
    Ref<MaxInterstitialModuleImplementor> interstitialModuleImplementor_;
    Ref<MaxRewardedAdModuleImplementor> rewardedAdModuleImplementor_;
    Ref<MaxBannerModuleImplementor> bannerModuleImplementor_;
};

} // namespace framework::advertising
