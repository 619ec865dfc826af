#pragma once

#include "game/level/objects/CollisionReporter.h"
#include "platform/core/Enum.h"

namespace game::level {

/// A crate that breaks in an explosion, or when it meets something tagged hard enough.
class WoodenObstacle final : public Component, public ICollisionEnterReceiver {
public:
    NAMED_MEMBER_ENUM(BoxSize, S = 0, M = 1, L = 2);

    struct Setup {
        BoxSize size = BoxSize::S;
        /// The kinetic energy that a contact must exceed, reckoned with the crate's own mass.
        float energyToDestroy = 0;
    };

    explicit WoodenObstacle(Setup setup) : setup_(setup) {}

    void Kill();
    void ProcessCollisionEnter2D(CollisionReporter& reporter, const Collision2D& collisionInfo) override;

private:
    Setup setup_;
    bool isKilled_ = false;
};

} // namespace game::level
