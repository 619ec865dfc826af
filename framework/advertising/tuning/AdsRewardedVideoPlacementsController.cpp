/*
 * Holds the reward settings by placement name and works out the offer for a level from its two
 * sequences. The reward value is the same at every level of a placement; only the state varies.
 */
#include "framework/advertising/tuning/AdsRewardedVideoPlacementsController.h"

#include "framework/core/Errors.h"

namespace framework::advertising {
namespace {

RewardedVideoShowingAdsState StateAt(const AbTestRvSettings& settings, std::size_t index)
{
    if (index < settings.rewardedMain.size())
        return settings.rewardedMain[index];
    // Without a loop nothing is offered past the main sequence; this also keeps the remainder
    // below from dividing by zero.
    if (settings.rewardedLoop.empty())
        return RewardedVideoShowingAdsState::None;
    // With the default four main and two loop entries, level 5 has index 4 and takes loop entry 0,
    // `Rewarded`; level 6 takes entry 1, `None`; level 7 is back at entry 0.
    return settings.rewardedLoop[(index - settings.rewardedMain.size()) % settings.rewardedLoop.size()];
}

} // namespace

void AdsRewardedVideoPlacementsController::Add(const RvPlacementAbTestData& placement)
{
    if (!remoteRewardsSettings_.emplace(placement.placementName, placement.rvSettings).second)
        throw ArgumentError("Placement " + placement.placementName + " has reward settings already");
}

RewardedVideoPlacementSettings AdsRewardedVideoPlacementsController::GetPlacementSettings(const std::string& placement,
                                                                                          int level) const
{
    if (!IsValidPlacement(placement))
        throw ArgumentError("Placement " + placement + " is not valid");
    if (level <= 0)
        throw ArgumentError("Not valid level for " + placement);
    const AbTestRvSettings& settings = remoteRewardsSettings_.at(placement);
    // Levels count from 1 and the sequences from 0. The check above keeps `level - 1` from going
    // negative, which would become a huge unsigned index.
    return {StateAt(settings, level - 1), settings.rewardValue};
}

} // namespace framework::advertising
