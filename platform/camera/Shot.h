#pragma once

#include "platform/math/Math.h"

namespace platform {

/// The pose and lens of a perspective camera.
struct Shot {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 60;
    Vec2 lensShift{0};
};

} // namespace platform
