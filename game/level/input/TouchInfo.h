#pragma once

#include "game/Vocabulary.h"
#include "platform/math/Math.h"

#include <memory>
#include <vector>

namespace game::level {

/// The trail of one finger. A listener that wants it after the finger has lifted keeps `shared_from_this()`.
struct TouchInfo : std::enable_shared_from_this<TouchInfo> {
    struct FingerPositionInfo {
        /// In screen pixels.
        Vec2 position{0};
        /// Game time.
        float time = 0;
    };

    /// From where the finger came down to where it is now; never empty.
    std::vector<FingerPositionInfo> fingerPositionsInfo;

    Vec2 CurrentPosition() const { return fingerPositionsInfo.back().position; }
};

} // namespace game::level
