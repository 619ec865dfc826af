#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/SceneObject.h"

namespace game::level {

/// Destroys every object under `root`, at once or at the end of the frame.
inline void DestroyChildren(const Transform& root, bool immediate = false)
{
    // A copy, since a child destroyed at once leaves the list.
    const std::vector<Transform*> children = root.Children();
    for (const Transform* child : children) {
        if (immediate)
            child->GetObject().DestroyImmediate();
        else
            child->GetObject().Destroy();
    }
}

} // namespace game::level
