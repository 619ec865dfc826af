#pragma once

#include "game/Vocabulary.h"
#include "platform/core/Callback.h"

namespace game::level {

/// Asks for an interstitial and runs `step` whatever the answer. Without `isWanted` the step runs at once.
void AfterInterstitial(bool isWanted, const std::string& placement, Callback<> step);

} // namespace game::level
