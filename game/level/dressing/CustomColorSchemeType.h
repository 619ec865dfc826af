#pragma once

#include "platform/core/Enum.h"

namespace game::level {

/// Keys the level palettes. The numbers are saved.
NAMED_ENUM(CustomColorSchemeType, None, Type_1, Type_2, Type_3, Type_4, Type_5, Type_6, Type_7, Type_8, Type_9, Type_10,
           Type_11, Type_12);

} // namespace game::level
