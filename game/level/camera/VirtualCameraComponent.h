#pragma once

#include "game/Vocabulary.h"
#include "game/shell/loop/Updater.h"
#include "platform/scene/Component.h"

namespace platform {
class CameraRig;
}

namespace game::level {

/// What a rig hands to its add-ons.
struct VirtualCameraData {
    Ref<CameraRig> rigCamera;
};

/// Base of the add-ons of a `VirtualCamera`. It is in the main loop while initialised; overrides call the base.
class VirtualCameraComponent : public Component, public shell::IUpdatable {
public:
    virtual void Initialize(const VirtualCameraData& cameraData);
    virtual void Deinitialize();
    void CustomUpdate(float deltaTime) override {}

protected:
    CameraRig& Rig() const;

private:
    VirtualCameraData data_;
};

} // namespace game::level
