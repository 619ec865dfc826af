#pragma once

#include "framework/core/singletons/ScriptableSingleton.h"
#include "game/Vocabulary.h"

namespace game::shell {

/// Base of the game's own settings assets: loaded once by class name, with a default-made stand-in when missing.
template <class T>
using SimpleScriptableSingleton = ScriptableSingleton<T>;

} // namespace game::shell
