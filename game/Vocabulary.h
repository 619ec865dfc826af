#pragma once

#include "framework/Vocabulary.h"

/// The game speaks in the names of the engine and of the framework's core.
namespace game {
using namespace platform;
using namespace framework::core;
} // namespace game
