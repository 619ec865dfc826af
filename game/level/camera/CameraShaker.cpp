/*
 * Sets the rig's noise for a shake and clears it once the countdown has run out. With no shake
 * running, the updates go on clearing it.
 */
#include "game/level/camera/CameraShaker.h"

#include "platform/camera/CameraRig.h"

namespace game::level {

void CameraShaker::Initialize(const VirtualCameraData& cameraData)
{
    VirtualCameraComponent::Initialize(cameraData);
    StopShake();
}

void CameraShaker::Deinitialize()
{
    StopShake();
    VirtualCameraComponent::Deinitialize();
}

void CameraShaker::CustomUpdate(float deltaTime)
{
    // Tested before the subtraction, so the noise ends one update after the countdown reaches
    // zero.
    if (elapsedTime_ <= 0)
        StopShake();
    elapsedTime_ -= deltaTime;
}

void CameraShaker::DoShake()
{
    Rig().Noise() = {.amplitudeGain = setup_.amplitude, .frequencyGain = setup_.frequency};
    elapsedTime_ = setup_.duration;
}

void CameraShaker::StopShake()
{
    Rig().Noise() = {};
}

} // namespace game::level
