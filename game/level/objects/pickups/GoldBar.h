#pragma once

#include "game/level/objects/pickups/SpinningPickup.h"
#include "platform/core/Event.h"

namespace game::level {

/// The loot of a bonus level, which the level counts.
class GoldBar final : public SpinningPickup {
public:
    using SpinningPickup::SpinningPickup;

    Event<GoldBar&> OnPickedUp;

private:
    void Collect() override { OnPickedUp.Raise(*this); }
};

} // namespace game::level
