#pragma once

#include "game/level/objects/CollisionReporter.h"
#include "game/shell/loop/Updater.h"

namespace game::level {

/// Blades in the shape of the polygon collider on their object. Deadly ones kill; harmless ones are solid and push.
class RotatingBlades final : public Component, public shell::IFixedUpdatable, public ITriggerEnterReceiver {
public:
    struct Setup {
        /// Degrees a second, counter-clockwise.
        float rotatingSpeed = 0;
        bool deadly = true;
    };

    explicit RotatingBlades(Setup setup) : setup_(setup) {}

    float RotatingSpeed() const { return setup_.rotatingSpeed; }

    void CustomFixedUpdate(float fixedDeltaTime) override;
    void ProcessTriggerEnter2D(CollisionReporter& reporter, Collider2D& collider) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Setup setup_;
};

} // namespace game::level
