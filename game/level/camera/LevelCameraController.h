#pragma once

#include "game/Vocabulary.h"
#include "platform/core/Ref.h"

namespace game::level {

class BaseCharacter;
class LevelBase;
class PipeBase;
class VirtualCamera;

/// Chooses the shot during one level: the main prisoner's, unless a pipe, the shop or the car holds the camera.
/// Its subscriptions end with it.
class LevelCameraController final : public Trackable {
public:
    explicit LevelCameraController(LevelBase& level);

    bool IsLocked() const { return isLocked_; }
    /// Takes the shot unless another holds the camera. Forced, it takes it exactly when its default priority is
    /// lower than that of the current one. Either way the camera is locked afterwards.
    void LockCamera(VirtualCamera* virtualCamera, bool forced);
    /// Returns to the main prisoner.
    void UnlockCamera();

private:
    void SetCurrentCamera(VirtualCamera* virtualCamera);
    void Follow(BaseCharacter* character);
    void SetIsInitialCloseUpCameraEnabled(bool isEnabled, bool forced);
    void SetIsFightCloseUpCameraEnabled(bool isEnabled);
    void Pipe_OnFirstCharacterTeleporting(PipeBase& pipe, bool isTeleporting);

    Ref<LevelBase> level_;
    bool isLocked_ = false;
};

} // namespace game::level
