#pragma once

#include "game/rewards/model/ContentReward.h"

#include <vector>

namespace game::rewards {

/// The prizes a screen has drawn and not yet handed over, as while a chest opens or the wheel turns. Those still held
/// when the game quits are given then, as coins in flight are credited, so that a drawn prize is never lost.
class PrizesOnTheirWay {
public:
    void Hold(ContentRewardPtr reward);
    /// Takes it out of the hold, for the screen to give it; false when it is no longer held.
    bool Release(const ContentRewardPtr& reward);
    /// Gives, in the order they were drawn, every prize still held.
    void GiveAll();

private:
    std::vector<ContentRewardPtr> rewards_;
};

} // namespace game::rewards
