#pragma once

#include "game/level/objects/CollisionReporter.h"

namespace platform {
class Animator;
}

namespace game::level {

enum class DirectionType;

/// Throws the prisoners who touch it upward, and a little to one side.
class Trampoline final : public Component, public ICollisionEnterReceiver {
public:
    struct Setup {
        /// With none, the sideways part goes upward too.
        DirectionType directionType{};
        /// The upward impulse.
        float forceMultiplier = 0;
        /// Its trigger "Activate" plays the bounce.
        Ref<Animator> animator;
    };

    explicit Trampoline(Setup setup) : setup_(std::move(setup)) {}

    void ProcessCollisionEnter2D(CollisionReporter& reporter, const Collision2D& collisionInfo) override;

private:
    Setup setup_;
};

} // namespace game::level
