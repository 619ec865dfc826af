/*
 * Switches the mode's camera object on and registers for updates, and undoes both in Dispose, so
 * overrides must call these base versions.
 */
#include "game/builder/scene/CameraController.h"

#include "platform/scene/SceneObject.h"

namespace game::builder {

void CameraController::Initialize()
{
    mainCamera_->GetObject().SetActive(true);
    Updater::Instance().Register(this);
}

void CameraController::Dispose()
{
    Updater::Instance().Unregister(this);
    mainCamera_->GetObject().SetActive(false);
}

} // namespace game::builder
