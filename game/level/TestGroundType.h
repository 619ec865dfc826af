#pragma once

#include "platform/core/Enum.h"

namespace game::level {

/// The digging test grounds that the developer panel can put in place of a level.
NAMED_ENUM(TestGroundType, None, SmallPieces, MediumPieces, BigPieces, Test_11_pieces, Test_3_pieces);

} // namespace game::level
