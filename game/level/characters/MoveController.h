#pragma once

#include "game/Vocabulary.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <optional>

namespace game::level {

class BaseCharactersGroup;

/// On a level's root: holds the group of prisoners and moves it every physics step.
class MoveController final : public Component {
public:
    /// Finds the group among the children.
    void Initialize();
    /// `worldPosition` is under the finger, if one is down.
    void Move(std::optional<Vec3> worldPosition);

    BaseCharactersGroup* CharactersGroup() const { return charactersGroup_; }

private:
    Ref<BaseCharactersGroup> charactersGroup_;
};

} // namespace game::level
