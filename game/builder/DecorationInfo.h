#pragma once

namespace game::builder {

/// How one decoration is upgraded.
struct DecorationInfo {
    int stagesCount = 0;
    /// The builder level from which it can be upgraded.
    int unlockLevel = 0;
    /// The builder progress that its last stage grants.
    int upgradeReward = 0;
};

} // namespace game::builder
