#pragma once

#include "framework/advertising/mediation/MaxAdUnit.h"
#include "framework/advertising/modules/ModuleImplementors.h"

namespace framework::advertising {

/// The mediation SDK's rewarded videos. One ends in Success at the moment of its reward, while it may still be on
/// screen, or in Skip when it is closed without.
class MaxRewardedAdModuleImplementor final : public RewardedVideoModuleImplementor {
public:
    explicit MaxRewardedAdModuleImplementor(IAdvertisingService& service);

    void LoadRewardedAd();
    void ShowVideo(const std::string& placementName) override;

private:
    void Sdk_OnDisplayed(const std::string& adUnitId);
    void Sdk_OnDisplayFailed(const std::string& adUnitId, const sdk::AdFailure& failure);
    void Sdk_OnRewardReceived(const std::string& adUnitId);
    void Sdk_OnHidden(const std::string& adUnitId);

    MaxAdUnit unit_;
    bool isOnScreen_ = false;
    bool isWatched_ = false;
};

} // namespace framework::advertising
