/*
 * Turns level events into camera choices and close-ups. Changes of the main prisoner pass through
 * a lock that pipes and the level's end set, and unlocking goes back to whoever is the main
 * prisoner by then. Close-ups are switched on all the prisoners, so the framing matches when the
 * shot passes between them. The camera manager must exist before this is built.
 */
#include "game/level/camera/LevelCameraController.h"

#include "game/level/LevelBase.h"
#include "game/level/camera/CameraManager.h"
#include "game/level/camera/VirtualCamera.h"
#include "game/level/characters/BaseCharacter.h"
#include "game/level/characters/BaseCharactersGroup.h"
#include "game/level/finish/LevelEndObject.h"
#include "game/level/objects/devices/PipeBase.h"
#include "game/level/objects/obstacles/GroundDestroyedBase.h"
#include "game/shell/managers/IGameManager.h"

namespace game::level {

LevelCameraController::LevelCameraController(LevelBase& level) : level_(&level)
{
    BaseCharactersGroup& group = *level.CharactersGroup();
    Follow(group.MainCharacter());
    // Forced, so the level opens already narrowed instead of easing in.
    SetIsInitialCloseUpCameraEnabled(true, true);

    group.OnMainCharacterChanged.Subscribe(this, [this](BaseCharacter*, BaseCharacter* current) { Follow(current); });
    level.OnFightsStateChanged.Subscribe(
        this, [this](LevelBase& changed) { SetIsFightCloseUpCameraEnabled(changed.HasActiveFights()); });
    level.OnLevelFinishStarting.Subscribe(
        this, [this](LevelBase& ending) { LockCamera(ending.GetLevelEndObject()->GetVirtualCamera(), true); });
    // Later ground breaks ask for the same state again, which the close-up ignores.
    GroundDestroyedBase::OnGroundDestroyed.Subscribe(this, [this] { SetIsInitialCloseUpCameraEnabled(false, false); });
    PipeBase::OnFirstCharacterTeleporting.Subscribe(this, &LevelCameraController::Pipe_OnFirstCharacterTeleporting);
}

void LevelCameraController::LockCamera(VirtualCamera* virtualCamera, bool forced)
{
    if (forced) {
        const VirtualCamera* current = Game().Camera()->CurrentVirtualCamera();
        // Clears the lock to let the new shot in, or sets it to keep the current one. With a
        // current default of 0, a shot of -1 gets in, while one of 0 is refused.
        isLocked_ = current && virtualCamera && virtualCamera->DefaultPriority() >= current->DefaultPriority();
    }
    SetCurrentCamera(virtualCamera);
    // Locks only now, since a lock set earlier would make SetCurrentCamera ignore the shot.
    isLocked_ = true;
}

void LevelCameraController::UnlockCamera()
{
    // Must come before Follow, which a lock would stop.
    isLocked_ = false;
    Follow(level_->CharactersGroup()->MainCharacter());
}

void LevelCameraController::SetCurrentCamera(VirtualCamera* virtualCamera)
{
    if (virtualCamera && !isLocked_)
        Game().Camera()->SetCurrentCamera(virtualCamera);
}

void LevelCameraController::Follow(BaseCharacter* character)
{
    if (character)
        SetCurrentCamera(character->GetVirtualCamera());
}

void LevelCameraController::SetIsInitialCloseUpCameraEnabled(bool isEnabled, bool forced)
{
    for (const auto& character : level_->CharactersGroup()->Characters())
        character->SetIsInitialCloseUpEnabled(isEnabled, forced);
}

void LevelCameraController::SetIsFightCloseUpCameraEnabled(bool isEnabled)
{
    for (const auto& character : level_->CharactersGroup()->Characters())
        character->SetIsFightCloseUpEnabled(isEnabled);
}

void LevelCameraController::Pipe_OnFirstCharacterTeleporting(PipeBase& pipe, bool isTeleporting)
{
    if (isTeleporting)
        LockCamera(pipe.GetVirtualCamera(), false);
    else
        UnlockCamera();
}

} // namespace game::level
