#pragma once

#include "game/level/camera/VirtualCameraComponent.h"
#include "platform/math/Curve.h"

namespace game::level {

/// Narrows its rig's field of view for the opening of a level.
class InitialCloseUpController final : public VirtualCameraComponent {
public:
    struct Setup {
        float targetFov = 0;
        float duration = 0;
        Curve ease = Curve::EaseInOut();
    };

    explicit InitialCloseUpController(Setup setup) : setup_(std::move(setup)) {}

    void Initialize(const VirtualCameraData& cameraData) override;
    void Deinitialize() override;

    /// A forced change takes no time.
    void SetIsEnabled(bool isEnabled, bool forced);

private:
    Setup setup_;
    float defaultFov_ = 0;
    bool isEnabled_ = false;
};

} // namespace game::level
