#pragma once

#include "game/Vocabulary.h"
#include "platform/math/Curve.h"

namespace game::level {

/// How the hole under the finger grows. The visible hole is 0.7 times these radii.
struct DynamicStampConfig {
    float startRadius = 0;
    /// Also how near the finger must be to the ground to dig.
    float targetRadius = 0;
    float duration = 0;
    /// Growth over normalised time; it is clamped to [0, 1].
    Curve ease = Curve::Linear();
};

} // namespace game::level
