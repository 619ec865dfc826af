#pragma once

#include "platform/core/Enum.h"

namespace framework::host {

/// A kind of data, each with a folder of its own. The default data sources use `Roaming`.
NAMED_ENUM(StorageScope, Undefined = 0, Roaming = 1, Local = 2, Cache = 3);

} // namespace framework::host
