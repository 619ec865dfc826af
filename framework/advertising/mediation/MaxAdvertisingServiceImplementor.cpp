/*
 * Builds the mediation modules that the settings allow and starts their first loads. The
 * constructor decides which modules exist and keeps a typed pointer to each beside the owning
 * list. `Initialize` later loads through those pointers, skipping the null ones, and then reports
 * success.
 */
#include "framework/advertising/mediation/MaxAdvertisingServiceImplementor.h"

#include "framework/advertising/mediation/MaxBannerModuleImplementor.h"
#include "framework/advertising/mediation/MaxInterstitialModuleImplementor.h"
#include "framework/advertising/mediation/MaxRewardedAdModuleImplementor.h"
#include "framework/advertising/mediation/MaxUtils.h"
#include "framework/advertising/mediation/XoMaxSettings.h"
#include "platform/core/Log.h"

namespace framework::advertising {

template <class Module>
Module* MaxAdvertisingServiceImplementor::AddModule()
{
    // The list owns the module. The returned pointer stays valid as the list grows, because only
    // the `unique_ptr` moves and not the module.
    return static_cast<Module*>(supportedAdsModules_.emplace_back(std::make_unique<Module>(*this)).get());
}

MaxAdvertisingServiceImplementor::MaxAdvertisingServiceImplementor()
{
    if (!XoMaxSettings::DoesInstanceExist()) {
        Log::Error("[MaxAdvertisingServiceImplementor] Need XoMaxSettings to init Max");
        // Leaves the list empty and the three pointers null, so `Initialize` has nothing to load.
        return;
    }
    // Has to run before revenue comes in, or the records would carry null as their app version.
    MaxUtils::Initialize();
    const XoMaxSettings& settings = XoMaxSettings::Instance();
    if (settings.isBannerEnabled && !settings.bannerId.empty())
        bannerModuleImplementor_ = AddModule<MaxBannerModuleImplementor>();
    if (settings.isInterstitialEnabled && !settings.interstitialId.empty())
        interstitialModuleImplementor_ = AddModule<MaxInterstitialModuleImplementor>();
    if (settings.isRewardedEnabled && !settings.rewardedId.empty())
        rewardedAdModuleImplementor_ = AddModule<MaxRewardedAdModuleImplementor>();
}

void MaxAdvertisingServiceImplementor::SetUserConsent(bool isConsentAvailable)
{
    sdk::AdMediation::Instance().SetUserConsent(isConsentAvailable);
}

void MaxAdvertisingServiceImplementor::Initialize()
{
    if (interstitialModuleImplementor_)
        interstitialModuleImplementor_->LoadInterstitial();
    if (rewardedAdModuleImplementor_)
        rewardedAdModuleImplementor_->LoadRewardedAd();
    if (bannerModuleImplementor_)
        bannerModuleImplementor_->LoadBanner();
    OnServiceInitialized.Raise(*this, InitializationStatus::Success);
}

} // namespace framework::advertising
