#pragma once

#include "framework/advertising/tuning/IAdvertisingAbTestData.h"
#include "framework/advertising/tuning/RewardedVideoPlacementSettings.h"

namespace framework::advertising {

/// A rewarded placement's offers level by level: the main sequence from level 1, then the loop over and over.
struct AbTestRvSettings {
    using State = RewardedVideoShowingAdsState;

    std::vector<State> rewardedMain = {State::None, State::FreeReward, State::None, State::Rewarded};
    std::vector<State> rewardedLoop = {State::Rewarded, State::None};
    int rewardValue = 50;
};

struct RvPlacementAbTestData {
    std::string placementName;
    AbTestRvSettings rvSettings;
};

/// A tuning record with settings for rewarded placements.
class IAbTestRewardSettingsData : public virtual IAdvertisingAbTestData {
public:
    virtual std::vector<RvPlacementAbTestData> GetRewardsSettings() const = 0;
};

/// Looks up what a rewarded placement offers at a level.
class AdsRewardedVideoPlacementsController {
public:
    static AbTestRvSettings DefaultRewardSettings() { return {}; }

    /// A placement that is already known is an `ArgumentError`.
    void Add(const RvPlacementAbTestData& placement);
    bool IsValidPlacement(const std::string& placement) const { return remoteRewardsSettings_.contains(placement); }
    /// An unknown placement or a level below 1 is an `ArgumentError`.
    RewardedVideoPlacementSettings GetPlacementSettings(const std::string& placement, int level) const;

private:
    OrderedMap<std::string, AbTestRvSettings> remoteRewardsSettings_;
};

} // namespace framework::advertising
