#pragma once

#include "content/Vocabulary.h"

namespace content {

/// The `InitializationQueueConfiguration`: every service that the application starts.
std::shared_ptr<Asset> MakeStartUpConfiguration();

} // namespace content
