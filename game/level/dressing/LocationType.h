#pragma once

#include "platform/core/Enum.h"

namespace game::level {

/// The places that levels are dressed as; the builder has locations of its own.
NAMED_ENUM(LocationType, None, Prison, Area51, Bank, Castle);

} // namespace game::level
