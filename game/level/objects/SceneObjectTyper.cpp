/*
 * Finds the tag on a component's own object and compares its type; parents and children are not
 * searched.
 */
#include "game/level/objects/SceneObjectTyper.h"

#include "platform/scene/SceneObject.h"

namespace game::level {

SceneObjectTyper* SceneObjectTyper::Of(const Component& component)
{
    return component.GetObject().Get<SceneObjectTyper>();
}

bool SceneObjectTyper::Is(const Component& component, SceneObjectType type)
{
    const SceneObjectTyper* tag = Of(component);
    // An untagged object matches no type, not even Character, whose value is 0.
    return tag && tag->ObjectType() == type;
}

} // namespace game::level
