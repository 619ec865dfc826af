/*
 * Sets the background colour of the view and decides which virtual camera leads. The colour starts
 * from a default, may be replaced by a developer's choice, and is set again from the colour scheme
 * whenever a level is created. One virtual camera at a time is raised to the top priority.
 */
#include "game/level/camera/CameraManager.h"

#include "framework/core/debug/CustomDebug.h"
#include "game/level/LevelManager.h"
#include "game/level/camera/VirtualCamera.h"
#include "game/level/dressing/CustomColorScheme.h"
#include "game/shell/developer/CustomDevContent.h"
#include "game/shell/managers/IGameManager.h"
#include "platform/camera/CameraRig.h"
#include "platform/scene/SceneObject.h"

namespace game::level {

void CameraManager::OnCreate()
{
    ChangeClearColorByBackgroundType(BackgroundType::Type_0);
}

void CameraManager::OnEnable()
{
    CustomDevContent::OnCameraColorChanged.Subscribe(this, &CameraManager::SetClearColor);
    Game().Level()->OnLevelCreated.Subscribe(this, &CameraManager::LevelManager_OnLevelCreated);
}

void CameraManager::OnStart()
{
    if (CustomDevContent::shouldUseCheatBackgroundType)
        ChangeClearColorByBackgroundType(CustomDevContent::selectedBackgroundType);
}

void CameraManager::OnDisable()
{
    CustomDevContent::OnCameraColorChanged.UnsubscribeAll(this);
    // The level manager may already be gone when this is disabled, unlike in OnEnable, which needs
    // it.
    if (LevelManager* levels = Game().Level())
        levels->OnLevelCreated.UnsubscribeAll(this);
}

void CameraManager::SetIsEnabled(bool isEnabled)
{
    // Stores the new state and compares it with the old one in a single step, so a repeated call
    // leaves the camera objects alone.
    if (std::exchange(isEnabled_, isEnabled) == isEnabled)
        return;
    setup_.mainCamera->GetObject().SetActive(isEnabled);
    setup_.backgroundCamera->GetObject().SetActive(isEnabled);
}

void CameraManager::SetCurrentCamera(VirtualCamera* virtualCamera)
{
    if (!virtualCamera)
        CustomDebug::LogWarning("Camera manager: setting virtual camera is null!");
    // The old camera is reset before the new one is raised; in the other order, passing the same
    // camera again would leave it without the top priority. Null only resets the old one.
    if (currentVirtualCamera_)
        currentVirtualCamera_->ResetPriority();
    currentVirtualCamera_ = virtualCamera;
    if (virtualCamera)
        virtualCamera->Rig().SetPriority(std::numeric_limits<int>::max());
}

void CameraManager::ChangeClearColorByBackgroundType(BackgroundType type)
{
    // A type without an entry leaves the present colour in place.
    if (const Color* color = setup_.cameraClearColors.TryGetValue(type))
        SetClearColor(*color);
}

void CameraManager::SetClearColor(Color color)
{
    setup_.backgroundCamera->SetBackgroundColor(color);
}

void CameraManager::LevelManager_OnLevelCreated(LevelBase&)
{
    SetClearColor(CurrentColorScheme().cameraColor);
}

} // namespace game::level
