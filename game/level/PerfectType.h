#pragma once

#include "platform/core/Enum.h"

namespace game::level {

/// Keys the praise labels shown during a level.
NAMED_ENUM(PerfectType, None, PerfectEscape, Movement, Flying, Explosion, JoinGroup, Death, Treasure, BankRobbery);

} // namespace game::level
