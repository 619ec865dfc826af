/*
 * Tests circles for overlaps with solid colliders. The controller says yes as soon as one of its
 * checkers does, and no when it has none. Each checker needs Initialize for its filter and
 * character before the first query.
 */
#include "game/level/characters/checkers/SphereChecker.h"

#include "game/level/characters/BaseCharacter.h"

namespace game::level {

void SphereChecker::Initialize(LayerMask mask, BaseCharacter& character)
{
    contactFilter_ = ContactFilter2D::Solids(mask);
    associatedCharacter_ = &character;
}

bool SphereChecker::IsObstacleDetected()
{
    if (!IsActiveAndEnabled())
        return false;
    Physics2D::OverlapCircle(GetTransform().Position(), setup_.radius, contactFilter_, overlappedColliders_);
    // The character's own main collider would otherwise count as an obstacle whenever the circle
    // touches it.
    std::erase(overlappedColliders_, associatedCharacter_->MainCollider());
    return !overlappedColliders_.empty();
}

void SphereCheckersController::FillCheckers()
{
    // Includes inactive ones, which answer false until they are switched on.
    const auto checkers = GetObject().GetAllInChildren<SphereChecker>(Search::IncludeInactive);
    setup_.sphereCheckers.assign(checkers.begin(), checkers.end());
}

void SphereCheckersController::Initialize(BaseCharacter& character)
{
    for (SphereChecker* checker : setup_.sphereCheckers)
        checker->Initialize(setup_.sharedLayerMask, character);
}

bool SphereCheckersController::IsObstacleDetected() const
{
    return std::ranges::any_of(setup_.sphereCheckers,
                               [](SphereChecker* checker) { return checker->IsObstacleDetected(); });
}

} // namespace game::level
