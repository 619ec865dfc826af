#pragma once

#include "game/Vocabulary.h"

namespace platform {
class SceneObject;
}

namespace game::shell {

/// A component that is told when its object has gone back to the pool.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void CustomDestroy() = 0;
};

/// The one way to be rid of an object, however it was made.
struct PoolableObjectHelper {
    /// Parks a pooled object and then tells its `IDestroyable`; destroys any other. Ignores null.
    static void Restore(SceneObject* object);
    static void Restore(SceneObject& object) { Restore(&object); }
};

} // namespace game::shell
