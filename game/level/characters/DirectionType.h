#pragma once

#include "platform/core/Enum.h"
#include "platform/math/Math.h"

namespace game::level {

NAMED_ENUM(DirectionType, None = 0, Left = 1, Right = 2);

/// The unit vector of a direction; zero for `None`.
inline platform::Vec2 ToVector(DirectionType direction)
{
    if (direction == DirectionType::None)
        return {0, 0};
    return {direction == DirectionType::Left ? -1 : 1, 0};
}

} // namespace game::level
