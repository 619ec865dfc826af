/*
 * Keeps drawn prizes in a vector and finds them by pointer.
 */
#include "game/rewards/PrizesOnTheirWay.h"

#include <algorithm>

namespace game::rewards {

void PrizesOnTheirWay::Hold(ContentRewardPtr reward)
{
    if (reward)
        rewards_.push_back(std::move(reward));
}

bool PrizesOnTheirWay::Release(const ContentRewardPtr& reward)
{
    const auto found = std::ranges::find(rewards_, reward);
    if (found == rewards_.end())
        return false;
    rewards_.erase(found);
    return true;
}

void PrizesOnTheirWay::GiveAll()
{
    // The list is emptied before the first `Give`, so a prize that calls back in here can't
    // disturb the loop.
    for (const ContentRewardPtr& reward : std::exchange(rewards_, {}))
        reward->Give();
}

} // namespace game::rewards
