#pragma once

#include "platform/core/Enum.h"

namespace game::level {

/// Selects the clear colour of the background camera.
NAMED_ENUM(BackgroundType, Type_0, Type_1, Type_2, Type_3);

} // namespace game::level
