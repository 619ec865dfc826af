#pragma once

#include "framework/advertising/mediation/MaxAdUnit.h"
#include "framework/advertising/modules/ModuleImplementors.h"

namespace framework::advertising {

/// The mediation SDK's interstitials. One is always loaded or on its way, and every one shown ends in Skip.
class MaxInterstitialModuleImplementor final : public InterstitialModuleImplementor {
public:
    explicit MaxInterstitialModuleImplementor(IAdvertisingService& service);

    void LoadInterstitial();
    void ShowInterstitial(const std::string& placementName) override;

private:
    void Sdk_OnDisplayed(const std::string& adUnitId);
    void Sdk_OnDisplayFailed(const std::string& adUnitId, const sdk::AdFailure& failure);
    void Sdk_OnHidden(const std::string& adUnitId);

    MaxAdUnit unit_;
};

} // namespace framework::advertising
