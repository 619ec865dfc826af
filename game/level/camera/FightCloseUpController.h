#pragma once

#include "game/level/camera/VirtualCameraComponent.h"
#include "platform/math/Curve.h"

namespace game::level {

/// Moves its rig closer while a fight runs.
class FightCloseUpController final : public VirtualCameraComponent {
public:
    struct Setup {
        /// Must differ from the rig's own distance.
        float targetCameraDistance = 0;
        /// Of the whole way; a part of it takes that share of the time.
        float duration = 0;
        Curve ease = Curve::EaseInOut();
    };

    explicit FightCloseUpController(Setup setup) : setup_(std::move(setup)) {}

    void Initialize(const VirtualCameraData& cameraData) override;
    void Deinitialize() override;

    /// Whether the close-up is on.
    bool IsEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool isEnabled);

private:
    Setup setup_;
    float defaultCameraDistance_ = 0;
    bool isEnabled_ = false;
};

} // namespace game::level
