#pragma once

#include "platform/core/Enum.h"

namespace game::rewards {

/// The offers that can wait in the queue. The numbers are saved.
NAMED_ENUM(ProposalType, None, RvSingleChest, MultipleChests, BuilderGiftSingleChest, RateUs, FirstRoulette,
           ResultDecorator);

} // namespace game::rewards
