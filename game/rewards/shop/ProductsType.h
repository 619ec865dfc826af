#pragma once

#include "platform/core/Enum.h"

namespace game::rewards {

/// What a shop level sells. The numbers are saved.
NAMED_ENUM(ProductsType, None, Cars, Skins);

} // namespace game::rewards
