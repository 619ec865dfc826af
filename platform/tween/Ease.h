#pragma once

#include "platform/core/Enum.h"
#include "platform/math/Curve.h"

namespace platform {

/// The named shapes of motion. `Custom` stands, in stored settings, for "use the curve beside me".
NAMED_ENUM(Ease, Linear = 1, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
           InExpo, OutExpo, InOutExpo, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
           OutBounce, InOutBounce, Custom = 37);

/// Maps progress in [0, 1] to how far a value has come: exactly 0 and 1 at the ends, perhaps beyond them in between.
float EvaluateEase(Ease ease, float progress);

/// A named ease as a curve over [0, 1], for the fields that take one: `.curve = EaseCurve(Ease::OutBack)`.
Curve EaseCurve(Ease ease);

} // namespace platform
