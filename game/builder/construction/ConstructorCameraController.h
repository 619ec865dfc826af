#pragma once

#include "game/builder/scene/CameraController.h"
#include "platform/core/Event.h"

namespace game::builder {

/// Glides from one authored view to the next while a building is bought.
class ConstructorCameraController final : public CameraController {
public:
    /// The share of the remaining way that the camera goes in each frame.
    static constexpr float FollowLerpFactor = 0.05f;

    /// With the place on the screen of the building that is being built, in pixels.
    static inline Event<Vec2> OnLookedAtBuilding;

    using CameraController::CameraController;

    Transform* FollowingTransform() const { return followingTransform_; }
    void SetFollowingTransform(Transform* pose) { followingTransform_ = pose; }
    /// Jumps there.
    void SetFollowingTransformForced(Transform& source);
    void StartUnlockingBuilding(Vec3 unlockingBuildingPosition);

    void CustomUpdate(float deltaTime) override;

private:
    Ref<Transform> followingTransform_;
};

} // namespace game::builder
