#pragma once

#include "framework/Vocabulary.h"

namespace framework::advertising {

/// What a rewarded placement offers: nothing, a reward for a video, or the reward for free.
NAMED_ENUM(RewardedVideoShowingAdsState, None, Rewarded, FreeReward);

/// A rewarded placement's offer at the player's level.
struct RewardedVideoPlacementSettings {
    RewardedVideoShowingAdsState showAdsState = RewardedVideoShowingAdsState::Rewarded;
    int reward = 0;
};

} // namespace framework::advertising
