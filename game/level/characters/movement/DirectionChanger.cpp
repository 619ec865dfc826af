/*
 * Turns a character on its first entry, after a wait of one frame, and remembers it so that
 * further entries do nothing.
 */
#include "game/level/characters/movement/DirectionChanger.h"

#include "game/level/characters/CharacterWrapper.h"
#include "game/level/characters/DirectableCharacter.h"

namespace game::level {

void DirectionChanger::ProcessTriggerEnter2D(CollisionReporter&, Collider2D& collider)
{
    auto* character = dynamic_cast<DirectableCharacter*>(CharacterWrapper::CharacterOf(collider));
    if (!character || std::count(charactersChangedDirection_.begin(), charactersChangedDirection_.end(), character) > 0)
        return;
    StartRoutine(TurnNextFrame(character));
    character->ResetBodyParameters();
    OnChangerPassed.Raise(*this);
    charactersChangedDirection_.push_back(character);
}

Routine DirectionChanger::TurnNextFrame(Ref<DirectableCharacter> character)
{
    co_await NextFrame();
    // The character may be destroyed during the wait, so the reference is tested after it.
    if (character)
        character->ChangeDirection(setup_.direction);
}

} // namespace game::level
