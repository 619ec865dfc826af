#pragma once

#include "game/rewards/model/RewardData.h"

namespace game::rewards {

/// The weighted draws over reward records.
struct RewardDataUtility {
    /// Shuffles the candidates, then draws one by `weight`. Null, with a log line, when there is none.
    static RewardDataPtr GetRandomReward(RewardPack& candidates);

    /// Draws a number from 0 to the sum of the weights, both included, and gives the first record whose running sum
    /// reaches it. The first record therefore has one chance more than its weight.
    static RewardDataPtr DrawByWeight(const RewardPack& records, int RewardData::*weight);
};

} // namespace game::rewards
