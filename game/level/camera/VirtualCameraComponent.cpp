/*
 * Keeps the rig for an add-on and ties its updates to its initialised time. Rig() may be used only
 * after the base Initialize.
 */
#include "game/level/camera/VirtualCameraComponent.h"

#include "platform/camera/CameraRig.h"

namespace game::level {

void VirtualCameraComponent::Initialize(const VirtualCameraData& cameraData)
{
    data_ = cameraData;
    Updater::Instance().Register(this);
}

void VirtualCameraComponent::Deinitialize()
{
    Updater::Instance().Unregister(this);
}

CameraRig& VirtualCameraComponent::Rig() const
{
    return *data_.rigCamera;
}

} // namespace game::level
