#pragma once

#include "platform/core/Enum.h"

namespace game::rewards {

/// What flies into a counter.
NAMED_ENUM(CurrencyType, None, Soft, BuilderProgress);

/// How big a heap of coins an icon shows.
NAMED_ENUM(SoftCurrencyValueType, None, Small, Medium, Large, ExtraLarge);

} // namespace game::rewards
