#pragma once

#include "platform/core/Enum.h"

namespace game::ui {

/// Keys the popups.
NAMED_ENUM(UiPopupType, None, NoVideo, NoInternet, RateUs, Settings, NewItem);

} // namespace game::ui
