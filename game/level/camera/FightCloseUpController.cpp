/*
 * Tweens the rig's framing distance between the value found at initialisation and the close-up's.
 * A reversal halfway starts from where the rig stands and takes only the matching share of the
 * full time.
 */
#include "game/level/camera/FightCloseUpController.h"

#include "platform/camera/CameraRig.h"
#include "platform/tween/Tweens.h"

namespace game::level {

void FightCloseUpController::Initialize(const VirtualCameraData& cameraData)
{
    VirtualCameraComponent::Initialize(cameraData);
    defaultCameraDistance_ = Rig().FramingDistance();
}

void FightCloseUpController::Deinitialize()
{
    Tweens::Kill(this);
    VirtualCameraComponent::Deinitialize();
}

void FightCloseUpController::SetIsEnabled(bool isEnabled)
{
    if (std::exchange(isEnabled_, isEnabled) == isEnabled)
        return;

    // From 10 to a target of 6, a rig at 8 has a nearness of 0.5, so either direction takes half
    // the duration.
    const float nearness = InverseLerp(defaultCameraDistance_, setup_.targetCameraDistance, Rig().FramingDistance());
    const float duration = setup_.duration * (isEnabled ? 1 - nearness : nearness);
    const float distance = isEnabled ? setup_.targetCameraDistance : defaultCameraDistance_;
    Tweens::Kill(this);
    Tweens::Property(this, Rig(), &CameraRig::FramingDistance, &CameraRig::SetFramingDistance, distance, duration)
        .Eased(setup_.ease);
}

} // namespace game::level
