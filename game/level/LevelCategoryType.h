#pragma once

#include "platform/core/Enum.h"

namespace game::level {

/// The kind of a level. The numbers are saved and the names are reported to analytics.
NAMED_ENUM(LevelCategoryType, None, Common, Bonus, Shop);

} // namespace game::level
