#pragma once

#include "game/shell/utilities/MinMaxValue.h"

namespace game::shell {

/// What the developer panel's sliders can set. A saved value outside its range is damage, and reads as the default.
struct MovementRanges {
    static constexpr MinMaxFloat kMaxSpeed{3, 30};
    static constexpr MinMaxFloat kForce{50, 400};
    static constexpr MinMaxFloat kGravityScale{1, 10};
    static constexpr MinMaxFloat kClimbSpeed{2, 30};
    static constexpr MinMaxFloat kMinTargetDistance{0, 10};
};

} // namespace game::shell
