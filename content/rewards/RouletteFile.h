#pragma once

#include "game/rewards/roulette/SpinRouletteSettings.h"

namespace content {

/// Reads assets/settings/Roulette.json. Throws an `AssetError`.
std::shared_ptr<game::rewards::SpinRouletteSettings> LoadRouletteSettings();

} // namespace content
