/*
 * Draws one record at random, in proportion to a weight field that the caller picks.
 * `GetRandomReward` reorders the caller's pack first, so that the extra chance of the first place
 * falls on a random candidate.
 */
#include "game/rewards/model/RewardDataUtility.h"

#include "framework/core/collections/ArrayExtension.h"
#include "framework/core/debug/CustomDebug.h"
#include "platform/core/Random.h"

namespace game::rewards {

RewardDataPtr RewardDataUtility::GetRandomReward(RewardPack& candidates)
{
    ArrayExtension::Shuffle(candidates);
    RewardDataPtr reward = DrawByWeight(candidates, &RewardData::weight);
    if (!reward)
        CustomDebug::Log("Randomized reward is NULL");
    return reward;
}

RewardDataPtr RewardDataUtility::DrawByWeight(const RewardPack& records, int RewardData::*weight)
{
    std::vector<int> runningSums;
    int total = 0;
    for (const RewardDataPtr& record : records) {
        total += record ? (*record).*weight : 0;
        runningSums.push_back(total);
    }

    RandomGenerator generator(std::hash<std::string>{}(Random::NewGuid()));
    const int drawn = generator.Range(0, total + 1);
    // Weights 2 and 3 give the sums 2 and 5: a draw of 0, 1 or 2 takes the first record, 3 to 5
    // the second.
    const auto winner = std::ranges::find_if(runningSums, [drawn](int sum) { return sum >= drawn; });
    return winner == runningSums.end() ? nullptr : records[winner - runningSums.begin()];
}

} // namespace game::rewards
