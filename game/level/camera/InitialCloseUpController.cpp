/*
 * Tweens the rig's field of view between the value found at initialisation and the target. Asking
 * again for the current state does nothing, so a running tween is not restarted.
 */
#include "game/level/camera/InitialCloseUpController.h"

#include "platform/camera/CameraRig.h"
#include "platform/tween/Tweens.h"

namespace game::level {

void InitialCloseUpController::Initialize(const VirtualCameraData& cameraData)
{
    VirtualCameraComponent::Initialize(cameraData);
    defaultFov_ = Rig().FieldOfView();
}

void InitialCloseUpController::Deinitialize()
{
    Tweens::Kill(this);
    VirtualCameraComponent::Deinitialize();
}

void InitialCloseUpController::SetIsEnabled(bool isEnabled, bool forced)
{
    if (std::exchange(isEnabled_, isEnabled) == isEnabled)
        return;

    const float fov = isEnabled ? setup_.targetFov : defaultFov_;
    // The old tween goes first, or two would write the field of view at once.
    Tweens::Kill(this);
    Tweens::Property(this, Rig(), &CameraRig::FieldOfView, &CameraRig::SetFieldOfView, fov,
                     forced ? 0 : setup_.duration)
        .Eased(setup_.ease);
}

} // namespace game::level
