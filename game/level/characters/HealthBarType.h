#pragma once

#include "platform/core/Enum.h"

namespace game::level {

/// Whose health a fight's bar shows.
NAMED_ENUM(HealthBarType, None, Player, Enemy);

} // namespace game::level
