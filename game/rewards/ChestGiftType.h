#pragma once

#include "platform/core/Enum.h"

namespace game::rewards {

/// The kind of the best prize in a chest. The numbers are saved.
NAMED_ENUM(ChestGiftType, None, Coins, Car, Skin);

} // namespace game::rewards
