#pragma once

#include "framework/Vocabulary.h"

/// The game speaks in the names of the engine, of the framework's core and of its own shell.
namespace game {
using namespace platform;
using namespace framework::core;
namespace shell {}
using namespace shell;
} // namespace game
