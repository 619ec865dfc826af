#pragma once

#include "game/level/objects/CollisionReporter.h"
#include "game/shell/loop/Updater.h"
#include "platform/core/Event.h"

namespace game::ui {
class VfxHandler;
}

namespace game::level {

/// A treasure that the ground holds in place until it is dug free; then it falls. A prisoner's touch collects it.
class TreasureBase final : public Component,
                           public shell::IUpdatable,
                           public ITriggerEnterReceiver,
                           public ICollisionEnterReceiver {
public:
    struct Setup {
        /// A trigger for as long as the treasure is held.
        Ref<Collider2D> col;
        /// The circle in which anything solid holds it.
        float radius = 1;
        Vec2 offset{0};
        Ref<Transform> vfxAnchor;
    };

    Event<TreasureBase&> OnPickedUp;

    explicit TreasureBase(Setup setup) : setup_(std::move(setup)) {}

    void CustomUpdate(float deltaTime) override;
    void ProcessTriggerEnter2D(CollisionReporter& reporter, Collider2D& collider) override;
    void ProcessCollisionEnter2D(CollisionReporter& reporter, const Collision2D& collisionInfo) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void PickUp();

    Setup setup_;
    Ref<ui::VfxHandler> shine_;
    bool isPickedUp_ = false;
};

} // namespace game::level
