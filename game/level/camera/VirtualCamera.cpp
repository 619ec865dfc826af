/*
 * Runs one rig and its add-ons from initialisation until a delayed destruction. Its default
 * priority is fixed at initialisation, and ResetPriority returns to it after another class has
 * raised the rig.
 */
#include "game/level/camera/VirtualCamera.h"

#include "platform/camera/CameraConfiner.h"
#include "platform/camera/CameraRig.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/scene/SceneObject.h"

namespace game::level {

CameraRig& VirtualCamera::Rig() const
{
    return *setup_.camera;
}

void VirtualCamera::Confine(PolygonCollider2D* border)
{
    if (auto* confiner = Rig().GetObject().Get<CameraConfiner>())
        confiner->SetBoundingShape(border);
}

void VirtualCamera::Initialize(std::string_view identifier)
{
    // Caps the default at 0: a rig set to 10 gets 0, while one set to -5 keeps it.
    defaultPriority_ = std::min(Rig().Priority(), 0);
    ResetPriority();
    GetObject().SetName(fmt::format("{}({})", Name(), identifier));
    for (const auto& component : setup_.cameraComponents)
        component->Initialize({setup_.camera});
    Updater::Instance().Register(this);
}

void VirtualCamera::Deinitialize()
{
    Updater::Instance().Unregister(this);
    for (const auto& component : setup_.cameraComponents)
        component->Deinitialize();
    // At the lowest priority the rig gives way to others while it waits to be destroyed.
    Rig().SetPriority(std::numeric_limits<int>::min());
    Routines::Start(this, DestroyAfterDelay());
}

void VirtualCamera::ResetPriority()
{
    Rig().SetPriority(defaultPriority_);
}

void VirtualCamera::CustomUpdate(float deltaTime)
{
    // The add-ons also register with the main loop themselves, so this is a second call for them.
    for (const auto& component : setup_.cameraComponents)
        component->CustomUpdate(deltaTime);
}

Routine VirtualCamera::DestroyAfterDelay()
{
    co_await WaitSeconds(setup_.destroyDelay);
    GetObject().Destroy();
}

} // namespace game::level
