#pragma once

#include "game/Vocabulary.h"
#include "platform/core/Object.h"

namespace game::level {

/// Named position shakes.
struct CameraShakeSettings final : Asset {
    /// The parameters of one shake; times are in seconds.
    struct Shake {
        float duration = 0;
        float strength = 0;
        int vibrato = 0;
        float randomness = 0;
        bool isFadeOut = false;
        float delay = 0;
    };

    Shake dynamiteExplosion;
    Shake bossStageChange;
    Shake objectsFreeFall;
};

} // namespace game::level
