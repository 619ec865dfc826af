#pragma once

#include "content/ui/kit/Frames.h"
#include "game/rewards/currency/CurrencyCounter.h"
#include "game/rewards/currency/CurrencyRewardSenderController.h"

namespace content::kit {

/// The coin balance, in the screen's top-right corner.
rewards::CurrencyCounter& AddCoinCounter(ScreenFrame& frame);

/// Lets the screen fly coins, or builder stars, from `start` to `target`; for coins that is `counter.VfxAnchor()`.
rewards::CurrencyRewardSenderController& AddCurrencySender(ScreenFrame& frame, const Component& start,
                                                           const Component& target,
                                                           rewards::CurrencyType type = rewards::CurrencyType::Soft);

} // namespace content::kit
