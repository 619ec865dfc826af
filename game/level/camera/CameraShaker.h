#pragma once

#include "game/level/camera/VirtualCameraComponent.h"

namespace game::level {

/// Shakes its rig for a moment.
class CameraShaker final : public VirtualCameraComponent {
public:
    struct Setup {
        /// Both the main loop and the rig count it down, so a shake lasts half as long.
        float duration = 0;
        float amplitude = 0;
        float frequency = 0;
    };

    explicit CameraShaker(Setup setup) : setup_(setup) {}

    void Initialize(const VirtualCameraData& cameraData) override;
    void Deinitialize() override;
    void CustomUpdate(float deltaTime) override;

    /// During a shake it starts the countdown again.
    void DoShake();
    void StopShake();

private:
    Setup setup_;
    float elapsedTime_ = 0;
};

} // namespace game::level
