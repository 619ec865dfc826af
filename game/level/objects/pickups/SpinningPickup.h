#pragma once

#include "game/level/objects/CollisionReporter.h"
#include "game/shell/loop/Updater.h"

namespace game::ui {
class VfxHandler;
}

namespace game::level {

/// Spins and glints in place until a prisoner comes within its circle or enters its trigger, which happens once.
class SpinningPickup : public Component, public shell::IUpdatable, public ITriggerEnterReceiver {
public:
    struct Setup {
        Ref<Transform> vfxAnchor;
        Vec2 offset{0};
        float radius = 0;
        Ref<Transform> rotateRoot;
        /// Degrees a second about the local axes.
        Vec3 rotateVector{0};
    };

    explicit SpinningPickup(Setup setup) : setup_(std::move(setup)) {}

    void CustomUpdate(float deltaTime) override;
    void ProcessTriggerEnter2D(CollisionReporter& reporter, Collider2D& collider) override;

protected:
    /// Announces and counts the pickup, ahead of its sound and its going.
    virtual void Collect() = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void PickUp();

    Setup setup_;
    Ref<ui::VfxHandler> idleVfx_;
    bool isPickedUp_ = false;
};

} // namespace game::level
