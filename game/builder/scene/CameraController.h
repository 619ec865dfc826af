#pragma once

#include "game/shell/loop/Updater.h"
#include "platform/render/Camera.h"

namespace game::builder {

/// The camera of one mode, which is on from `Initialize` to `Dispose`.
class CameraController : public Component, public IUpdatable {
public:
    struct Setup {
        Ref<Camera> mainCamera;
    };

    explicit CameraController(Setup setup) : mainCamera_(setup.mainCamera) {}

    Camera& MainCamera() const { return *mainCamera_; }
    Transform& CameraTransform() const { return mainCamera_->GetTransform(); }

    virtual void Initialize();
    virtual void Dispose();
    void CustomUpdate(float) override {}

private:
    Ref<Camera> mainCamera_;
};

} // namespace game::builder
