#pragma once

#include "platform/core/Enum.h"

namespace game::shell {

/// The 3D scenes shown behind screens.
NAMED_ENUM(CommonSceneType, None, CompleteCommon, CompleteBonus, Builder, NewCar);

} // namespace game::shell
