/*
 * Lets one pointer say whether the hands are full, and keeps the carrying animation in step with
 * it.
 */
#include "game/level/characters/movement/CarryingBehaviour.h"

#include "game/level/characters/CharacterAnimationController.h"
#include "game/level/objects/explosives/IPickableObject.h"

namespace game::level {

void CarryingBehaviour::PickUp(IPickableObject& targetObject)
{
    if (HasObject())
        return;
    setup_.animationController->SetIsCarrying(true);
    // Set before the object is attached, so HasObject is already true for anything that
    // MakeDependent calls.
    carryingObject_ = &targetObject;
    targetObject.MakeDependent(*setup_.animationController->CarryingObjectRoot(), setup_.mainCollider);
}

void CarryingBehaviour::Drop()
{
    setup_.animationController->SetIsCarrying(false);
    carryingObject_ = nullptr;
}

} // namespace game::level
