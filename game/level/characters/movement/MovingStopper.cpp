/*
 * Forbids movement when a character's collider enters the trigger and allows it again when one
 * leaves, resetting the body both times through one shared helper; colliders that belong to no
 * character are ignored.
 */
#include "game/level/characters/movement/MovingStopper.h"

#include "game/level/characters/BaseCharacter.h"
#include "game/level/characters/CharacterWrapper.h"

namespace game::level {
namespace {

void AllowMoving(const Collider2D& collider, bool isAllowed)
{
    if (BaseCharacter* character = CharacterWrapper::CharacterOf(collider)) {
        character->SetIsMoveAllowed(isAllowed);
        character->ResetBodyParameters();
    }
}

} // namespace

void MovingStopper::ProcessTriggerEnter2D(CollisionReporter&, Collider2D& collider)
{
    AllowMoving(collider, false);
}

void MovingStopper::ProcessTriggerExit2D(CollisionReporter&, Collider2D& collider)
{
    AllowMoving(collider, true);
}

} // namespace game::level
