#pragma once

#include "game/level/objects/pickups/BaseCollectableObject.h"

namespace game::level {

/// A collectable that vanishes in a glint when it is taken.
class CollectableCoin final : public BaseCollectableObject {
private:
    void PickUp() override;
};

} // namespace game::level
