#pragma once

#include "framework/core/serialization/SerializableDictionary.h"
#include "game/level/dressing/BackgroundType.h"
#include "game/shell/managers/SimpleManager.h"
#include "platform/render/Camera.h"

namespace game::level {

class LevelBase;
class VirtualCamera;

using ColorByBackgroundTypeDictionary = SerializableDictionary<BackgroundType, Color>;

/// Owns the level's real cameras, and decides which rig drives them by giving it the highest priority.
class CameraManager final : public shell::SimpleManager {
public:
    struct Setup {
        Ref<Camera> mainCamera;
        /// Paints only the colour behind everything.
        Ref<Camera> backgroundCamera;
        ColorByBackgroundTypeDictionary cameraClearColors;
    };

    explicit CameraManager(Setup setup) : setup_(std::move(setup)) {}

    Camera* MainCamera() const { return setup_.mainCamera; }
    Camera* BackgroundCamera() const { return setup_.backgroundCamera; }
    /// Whether the two cameras draw; they are off between levels.
    bool IsEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool isEnabled);

    VirtualCamera* CurrentVirtualCamera() const { return currentVirtualCamera_; }
    /// The previous rig returns to its default priority.
    void SetCurrentCamera(VirtualCamera* virtualCamera);
    void ChangeClearColorByBackgroundType(BackgroundType type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void SetClearColor(Color color);
    void LevelManager_OnLevelCreated(LevelBase& level);

    Setup setup_;
    Ref<VirtualCamera> currentVirtualCamera_;
    bool isEnabled_ = true;
};

} // namespace game::level
