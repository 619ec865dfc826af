#pragma once

#include "platform/core/Enum.h"

namespace game::shell {

/// The game events that can be felt.
NAMED_ENUM(TapticType, None, CharacterIntoCar, BombExplode, CharacterAdd, CharacterDie, DigTunnel, OpenChest,
           ChestCoins, UiButtonClick, CoinsAdd, WoodenBoxDestroying, ResultCommonSmallStar, ResultCommonBigStar,
           SpinCompleted, CoinsFinishFly);

} // namespace game::shell
