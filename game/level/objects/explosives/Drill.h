#pragma once

#include "game/level/objects/explosives/DetonatingObject.h"

namespace platform {
class ClipPlayer;
}

namespace game::level {

/// The nose of a drill: it cuts a hole at a steady rhythm, as wide as its own y scale, and breaks what it runs into.
class DrillEnd final : public Component, public ICollisionEnterReceiver, public shell::IFixedUpdatable {
public:
    struct Setup {
        /// Disabled until the drill starts.
        Ref<Collider2D> collider;
        float timingForCutting = 0.5f;
    };

    explicit DrillEnd(Setup setup) : setup_(std::move(setup)) {}

    void Activate();
    void Deactivate();

    void CustomFixedUpdate(float fixedDeltaTime) override;
    void ProcessCollisionEnter2D(CollisionReporter& reporter, const Collision2D& collisionInfo) override;

private:
    Setup setup_;
    float timeSinceCut_ = 0;
    bool isMoving_ = false;
};

/// Bores along its own up direction while its fuse burns.
class Drill final : public DetonatingObject {
public:
    struct Setup {
        DetonatingObject::Setup detonation;
        float drillPower = 0;
        Ref<DrillEnd> noseCollider;
        /// Optional.
        Ref<ClipPlayer> animation;
    };

    explicit Drill(Setup setup) : DetonatingObject(setup.detonation), setup_(std::move(setup)) {}

    void BombActivate() override;
    void BombDetonate() override;

private:
    void OnDestroy() override;
    void OnFixedUpdate() override;

    Setup setup_;
};

} // namespace game::level
