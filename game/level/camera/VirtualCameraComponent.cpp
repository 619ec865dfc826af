#include "game/level/camera/VirtualCameraComponent.h"

#include "platform/camera/CameraRig.h"

namespace game::level {

void VirtualCameraComponent::Initialize(const VirtualCameraData& cameraData)
{
    data_ = cameraData;
    shell::Updater::Instance().Register(this);
}

void VirtualCameraComponent::Deinitialize()
{
    shell::Updater::Instance().Unregister(this);
}

CameraRig& VirtualCameraComponent::Rig() const
{
    return *data_.rigCamera;
}

} // namespace game::level
