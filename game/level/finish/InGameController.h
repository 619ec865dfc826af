#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Component.h"

namespace game::level {

/// Marks the interface object that holds the widgets which follow things in the level. It covers the screen.
class InGameController final : public Component {};

} // namespace game::level
