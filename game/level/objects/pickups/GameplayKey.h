#pragma once

#include "game/level/objects/pickups/SpinningPickup.h"
#include "platform/core/Event.h"

namespace game::level {

/// Adds a chest key to the player's, unless they hold all they can.
class GameplayKey final : public SpinningPickup {
public:
    using SpinningPickup::SpinningPickup;

    Event<GameplayKey&> OnPickedUp;

private:
    void Collect() override;
};

} // namespace game::level
