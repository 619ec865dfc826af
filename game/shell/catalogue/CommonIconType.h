#pragma once

#include "platform/core/Enum.h"

namespace game::shell {

/// Keys the icons that belong to no particular item.
NAMED_ENUM(CommonIconType, None, SoftCurrencyRegular, SoftCurrencyMedium, SoftCurrencyLarge);

} // namespace game::shell
