#pragma once

#include "game/Vocabulary.h"
#include "platform/core/Enum.h"
#include "platform/scene/Component.h"

namespace game::level {

NAMED_ENUM(SceneObjectType, Character = 0, Obstacle = 1, DetonatingObject = 2, LevelBorder = 3, Ground = 4,
           Treasure = 5);

/// Tags the object of a collider with the kind of level object it belongs to, and the component that stands for it.
class SceneObjectTyper final : public Component {
public:
    struct Setup {
        SceneObjectType objectType = SceneObjectType::Character;
        Ref<Component> target;
    };

    explicit SceneObjectTyper(Setup setup) : setup_(std::move(setup)) {}

    /// The tag on the object of `component` (usually a collider), or null.
    static SceneObjectTyper* Of(const Component& component);
    static bool Is(const Component& component, SceneObjectType type);

    SceneObjectType ObjectType() const { return setup_.objectType; }
    Component* Target() const { return setup_.target; }
    /// Null when the target is of another class.
    template <class T>
    T* TargetAs() const
    {
        return dynamic_cast<T*>(Target());
    }

private:
    Setup setup_;
};

} // namespace game::level
