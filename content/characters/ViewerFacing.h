#pragma once

#include "content/Vocabulary.h"

namespace content {

/// A stage cheat for figures seen from the side: turns the body, and the head further, towards the camera, so that the
/// face shows whichever way they walk. One that looks away from the camera is left alone.
class ViewerFacing final : public Component {
public:
    struct Setup {
        /// No clip may turn these two.
        Ref<Transform> stance;
        Ref<Transform> neck;
    };

    explicit ViewerFacing(Setup setup) : setup_(std::move(setup)) {}

    /// How far the body turns, in degrees. Clips with wide gestures ask for more.
    float BodyTurn() const { return bodyTurn_; }
    void SetBodyTurn(float degrees) { bodyTurn_ = degrees; }

private:
    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override
    {
        constexpr float kFaceTurn = 50;
        const float sideways = GetTransform().Forward().x;
        setup_.stance->SetLocalEulerAngles({0, bodyTurn_ * sideways, 0});
        setup_.neck->SetLocalEulerAngles({0, std::max(kFaceTurn - bodyTurn_, 0.0f) * sideways, 0});
    }

    Setup setup_;
    float bodyTurn_ = 24;
};

} // namespace content
