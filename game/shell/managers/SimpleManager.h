#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/Component.h"

namespace game::shell {

/// Base of the game managers that the hub creates. Overrides call the base, which joins and leaves the main loop for
/// a manager that implements an update interface. A manager must not ask the hub for itself while it initialises.
class SimpleManager : public Component {
public:
    virtual void Initialize();
    virtual void Deinitialize();
};

} // namespace game::shell
