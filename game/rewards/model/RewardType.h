#pragma once

#include "platform/core/Enum.h"

namespace game::rewards {

/// What a reward record grants.
NAMED_ENUM(RewardType, None, CarSkin, CharacterSkin, Currency);

} // namespace game::rewards
