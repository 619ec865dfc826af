#pragma once

#include "game/level/objects/CollisionReporter.h"
#include "platform/core/Enum.h"

namespace game::level {

NAMED_ENUM(LiquidType, Water = 0, Toxin = 1);

/// A pool that stops whatever tagged thing falls into it or leaves it. Water slows prisoners; toxin kills them.
class LiquidTyper final : public Component, public ITriggerEnterReceiver, public ITriggerExitReceiver {
public:
    struct Setup {
        LiquidType type = LiquidType::Water;
        /// The share of their walking force that prisoners keep inside.
        float speedDecrease = 0.5f;
    };

    explicit LiquidTyper(Setup setup) : setup_(setup) {}

    void ProcessTriggerEnter2D(CollisionReporter& reporter, Collider2D& collider) override;
    void ProcessTriggerExit2D(CollisionReporter& reporter, Collider2D& collider) override;

private:
    Setup setup_;
};

} // namespace game::level
