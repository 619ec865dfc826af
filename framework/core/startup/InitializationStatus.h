#pragma once

#include "framework/Vocabulary.h"

namespace framework::core {

/// How a service's start ended.
NAMED_ENUM(InitializationStatus, None, Success, Failed, Warning);

} // namespace framework::core
