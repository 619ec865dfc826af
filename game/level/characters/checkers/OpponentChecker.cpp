/*
 * Gathers solid colliders in an unrotated box and returns the first character that one of them
 * leads to. Initialize builds the filter that DetectOpponent queries with, so it comes first.
 */
#include "game/level/characters/checkers/OpponentChecker.h"

#include "game/level/characters/BaseCharacter.h"

namespace game::level {

void OpponentChecker::Initialize()
{
    contactFilter_ = ContactFilter2D::Solids(setup_.mask);
}

BaseCharacter* OpponentChecker::DetectOpponent()
{
    Physics2D::OverlapBox(Vec2(GetTransform().Position()) + setup_.offset, setup_.size, 0, contactFilter_, opponents_);
    for (const Collider2D* collider : opponents_)
        if (BaseCharacter* character = CollisionReporter::TargetOf<BaseCharacter>(*collider))
            return character;
    return nullptr;
}

} // namespace game::level
