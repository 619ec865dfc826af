#pragma once

#include "game/level/objects/CollisionReporter.h"

namespace game::level {

/// A trigger that holds the prisoners who stand in it. Deactivating it lets them go.
class MovingStopper final : public Component, public ITriggerEnterReceiver, public ITriggerExitReceiver {
public:
    void ProcessTriggerEnter2D(CollisionReporter& reporter, Collider2D& collider) override;
    void ProcessTriggerExit2D(CollisionReporter& reporter, Collider2D& collider) override;
};

} // namespace game::level
