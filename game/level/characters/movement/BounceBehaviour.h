#pragma once

#include "game/Vocabulary.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace game::level {

/// Squashes and stretches its object when the prisoner lands.
class BounceBehaviour final : public Component {
public:
    struct Setup {
        float defaultScaleY = 1;
        float targetScaleY = 1;
        float defaultScaleZ = 1;
        float targetScaleZ = 1;
        /// Of a whole bounce.
        float stopDuration = 0;
        Curve scaleYInCurve;
        Curve scaleYOutCurve;
        Curve scaleZInCurve;
        Curve scaleZOutCurve;
    };

    explicit BounceBehaviour(Setup setup) : setup_(std::move(setup)) {}

    /// Goes on from the present scale, taking only the time that is left from there.
    void Bounce();

private:
    void OnDestroy() override;

    /// `inShare` is the part of `stopDuration` that the way to `target` takes.
    void BounceAxis(int axis, float rest, float target, float inShare, const Curve& inCurve, const Curve& outCurve);

    Setup setup_;
};

} // namespace game::level
