/*
 * Eases the camera towards a followed transform by a fixed share of the remaining way per
 * CustomUpdate. With no transform set it stays where it is.
 */
#include "game/builder/construction/ConstructorCameraController.h"

#include "platform/scene/Transform.h"

namespace game::builder {

void ConstructorCameraController::SetFollowingTransformForced(Transform& source)
{
    followingTransform_ = &source;
    CameraTransform().SetPosition(source.Position());
    CameraTransform().SetRotation(source.Rotation());
}

void ConstructorCameraController::StartUnlockingBuilding(Vec3 unlockingBuildingPosition)
{
    // The projection to the screen is skipped when nobody listens. The camera itself does not move
    // here.
    if (OnLookedAtBuilding.HasSubscribers())
        OnLookedAtBuilding.Raise(Vec2(MainCamera().WorldToScreenPoint(unlockingBuildingPosition)));
}

void ConstructorCameraController::CustomUpdate(float)
{
    if (!followingTransform_)
        return;
    Transform& camera = CameraTransform();
    camera.SetPosition(Slerp(camera.Position(), followingTransform_->Position(), FollowLerpFactor));
    camera.SetRotation(Slerp(camera.Rotation(), followingTransform_->Rotation(), FollowLerpFactor));
}

} // namespace game::builder
