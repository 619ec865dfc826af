#pragma once

#include "game/level/camera/VirtualCameraComponent.h"

#include <limits>

namespace platform {
class PolygonCollider2D;
}

namespace game::level {

/// One shot that the level's camera can take: a prisoner's, a pipe's, the shop's or the car's.
class VirtualCamera final : public Component, public shell::IUpdatable {
public:
    struct Setup {
        Ref<CameraRig> camera;
        /// How long the rig outlives `Deinitialize`, so that the view can blend away from it.
        float destroyDelay = 0;
        std::vector<Ref<VirtualCameraComponent>> cameraComponents;
    };

    explicit VirtualCamera(Setup setup) : setup_(std::move(setup)) {}

    CameraRig& Rig() const;
    /// The lowest int until the rig is initialised.
    int DefaultPriority() const { return defaultPriority_; }
    /// Keeps what the rig sees inside `border`; null lifts the limit.
    void Confine(PolygonCollider2D* border);

    /// `identifier` is added to the object's name.
    void Initialize(std::string_view identifier);
    void Deinitialize();
    void ResetPriority();
    void CustomUpdate(float deltaTime) override;

private:
    Routine DestroyAfterDelay();

    Setup setup_;
    int defaultPriority_ = std::numeric_limits<int>::min();
};

} // namespace game::level
