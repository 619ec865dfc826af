/*
 * Casts rays along a given direction and reports whether something solid blocks the way. The
 * controller gives its checkers one mask and one distance, and a single blocked ray is enough for
 * a yes. If FillCheckers is used, it must come before Initialize, which reaches only the checkers
 * already listed.
 */
#include "game/level/characters/checkers/RaycastChecker.h"

#include "game/level/characters/CharacterWrapper.h"
#include "game/level/characters/DirectableCharacter.h"

namespace game::level {
namespace {

bool IsOncoming(const Collider2D& collider, Vec2 direction)
{
    // Opposed directions give a negative product: (1, 0) and (-1, 0) make -1, so the other is
    // overlooked. A zero direction gives 0, so that character still counts as an obstacle.
    const auto* other = dynamic_cast<const DirectableCharacter*>(CharacterWrapper::CharacterOf(collider));
    return other && glm::dot(other->CurrentDirection(), direction) < 0;
}

} // namespace

void RaycastChecker::Initialize(LayerMask mask, BaseCharacter& character)
{
    contactFilter_ = ContactFilter2D::Solids(mask);
    associatedCharacter_ = &character;
}

bool RaycastChecker::IsObstacleDetected(Vec2 direction, float distance)
{
    if (!IsActiveAndEnabled())
        return false;
    Physics2D::RaycastAll(GetTransform().Position(), direction, distance, contactFilter_, raycatsHits_);
    return std::ranges::any_of(raycatsHits_, [&](const Hit2D& hit) {
        return hit.collider != associatedCharacter_->MainCollider() && !IsOncoming(*hit.collider, direction);
    });
}

void RaycastCheckersController::FillCheckers()
{
    // Inactive checkers are taken too, so they have their filter if they are switched on later.
    const auto checkers = GetObject().GetAllInChildren<RaycastChecker>(Search::IncludeInactive);
    setup_.raycastCheckers.assign(checkers.begin(), checkers.end());
}

void RaycastCheckersController::Initialize(BaseCharacter& character)
{
    for (RaycastChecker* checker : setup_.raycastCheckers)
        checker->Initialize(setup_.sharedLayerMask, character);
}

bool RaycastCheckersController::IsObstacleDetected(Vec2 direction) const
{
    return std::ranges::any_of(setup_.raycastCheckers, [&](RaycastChecker* checker) {
        return checker->IsObstacleDetected(direction, setup_.sharedDistance);
    });
}

} // namespace game::level
