#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/ObjectTemplate.h"

/// Content speaks in the names of the engine and of the framework's core, and names the game's areas directly
/// (`level::Bomb`, `ui::StartScreen`).
namespace content {
using namespace game;
} // namespace content
