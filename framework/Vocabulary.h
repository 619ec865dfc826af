#pragma once

#include "platform/core/Enum.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

/// The framework speaks in the engine's names.
namespace framework {
using namespace platform;
namespace core {}
using namespace core;
} // namespace framework
