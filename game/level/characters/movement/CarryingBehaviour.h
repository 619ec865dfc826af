#pragma once

#include "game/Vocabulary.h"
#include "platform/physics2d/Collider2D.h"

namespace game::level {

class CharacterAnimationController;
class IPickableObject;

/// Lets a prisoner hold one object.
class CarryingBehaviour final : public Component {
public:
    struct Setup {
        Ref<CharacterAnimationController> animationController;
        Ref<Collider2D> mainCollider;
    };

    explicit CarryingBehaviour(Setup setup) : setup_(std::move(setup)) {}

    bool HasObject() const { return carryingObject_ != nullptr; }
    /// Ignored while something is carried.
    void PickUp(IPickableObject& targetObject);
    /// Lowers the arms and forgets the object, which stays where it is.
    void Drop();

private:
    Setup setup_;
    Ref<IPickableObject> carryingObject_;
};

} // namespace game::level
