#pragma once

#include "content/Vocabulary.h"

namespace content {

/// The `GameConfig` of assets/settings/GameConfig.json.
std::shared_ptr<Asset> LoadGameConfig();

} // namespace content
