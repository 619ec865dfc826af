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

private:
    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override
    {
        constexpr float kBodyDegrees = 24;
        constexpr float kHeadDegrees = 24;
        const float sideways = GetTransform().Forward().x;
        setup_.stance->SetLocalEulerAngles({0, kBodyDegrees * sideways, 0});
        setup_.neck->SetLocalEulerAngles({0, kHeadDegrees * sideways, 0});
    }

    Setup setup_;
};

} // namespace content
