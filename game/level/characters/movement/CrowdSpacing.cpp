/*
 * Finds, at each fixed step, the prisoners close by who head the same way, then eases the crowd in
 * two ways. The physical body is pushed back when it trails another and has ground behind it,
 * while the figure alone slides aside when elders share its spot. The neighbour list must be
 * filled first, since both tests read it.
 */
#include "game/level/characters/movement/CrowdSpacing.h"

#include "game/level/characters/CharacterWrapper.h"
#include "game/level/characters/DirectableCharacter.h"
#include "platform/core/Time.h"

namespace game::level {
namespace {

/// Nearer than this, two prisoners are level, and the younger gives way.
constexpr float kTie = 0.02f;
constexpr float kStepBack = 0.8f;
constexpr float kSameSpot = 0.45f;
constexpr float kHuddleSpeed = 4;

} // namespace

void CrowdSpacing::OnFixedUpdate()
{
    const DirectableCharacter& character = *setup_.character;
    FindNeighbours();
    if (IsCrowdingAnother() && HasGroundBehind()) {
        Body2D& body = *character.MainBody();
        body.AddForce(-character.CurrentDirection() * setup_.acceleration * body.Mass());
    }

    const Vec3 offset = MoveTowards(figureOffset_, PlaceInHuddle(), kHuddleSpeed * Time::FixedDeltaTime());
    // Writes while the figure is off centre and once more as it returns to zero, then leaves the
    // transform alone.
    if (std::exchange(figureOffset_, offset) != Vec3(0) || offset != Vec3(0))
        setup_.figure->SetLocalPosition(setup_.figure->Parent()->InverseTransformDirection(offset));
}

void CrowdSpacing::FindNeighbours()
{
    const DirectableCharacter& character = *setup_.character;
    // Cleared before the early return, so a falling, inactive, disabled or dead prisoner is not
    // pushed and his figure glides back to the centre.
    neighbours_.clear();
    if (character.IsFalling() || !character.IsActivated() || character.IsDisabled() || character.IsDead())
        return;
    Physics2D::OverlapCircle(GetTransform().Position(), setup_.radius,
                             ContactFilter2D::Solids(Layers::Mask(Layers::kCharacter)), colliders_);
    for (const Collider2D* collider : colliders_) {
        const auto* other = dynamic_cast<const DirectableCharacter*>(CharacterWrapper::CharacterOf(*collider));
        if (other && other != &character && other->Direction() == character.Direction() && !other->IsFalling())
            neighbours_.push_back(other);
    }
}

bool CrowdSpacing::IsCrowdingAnother() const
{
    const DirectableCharacter& character = *setup_.character;
    return std::ranges::any_of(neighbours_, [&](const DirectableCharacter* other) {
        const float lead = glm::dot(Vec2(other->Position() - character.Position()), character.CurrentDirection());
        // A positive lead means the other is ahead, so this one gives way. When level, the ids
        // decide, so only one of a pair steps back.
        return std::abs(lead) < kTie ? other->InstanceId() < character.InstanceId() : lead > 0;
    });
}

Vec3 CrowdSpacing::PlaceInHuddle() const
{
    const DirectableCharacter& character = *setup_.character;
    const size_t elders = std::ranges::count_if(neighbours_, [&](const DirectableCharacter* other) {
        return other->InstanceId() < character.InstanceId() &&
               glm::distance(other->Position(), character.Position()) < kSameSpot;
    });
    if (elders == 0 || setup_.huddleOffsets.empty())
        return Vec3(0);
    // One elder gives the first offset; with three offsets a fourth elder wraps round to the first
    // again, as (4 - 1) % 3 is 0.
    return setup_.huddleOffsets[(elders - 1) % setup_.huddleOffsets.size()];
}

bool CrowdSpacing::HasGroundBehind() const
{
    const Vec2 chest = GetTransform().Position();
    // With the chest 1 above the character's position, the ray is 1.8 long and ends 0.8 below that
    // position; ground deeper than that does not count.
    const float reach = chest.y - setup_.character->Position().y + kStepBack;
    return Physics2D::Raycast(chest - setup_.character->CurrentDirection() * kStepBack, {0, -1}, reach,
                              ContactFilter2D::Solids(setup_.groundMask))
        .has_value();
}

} // namespace game::level
