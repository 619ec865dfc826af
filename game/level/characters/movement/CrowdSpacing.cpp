#include "game/level/characters/movement/CrowdSpacing.h"

#include "game/level/characters/CharacterWrapper.h"
#include "game/level/characters/DirectableCharacter.h"

namespace game::level {
namespace {

/// Nearer than this, two prisoners are level, and the younger gives way.
constexpr float kTie = 0.02f;
constexpr float kStepBack = 0.8f;

} // namespace

void CrowdSpacing::OnFixedUpdate()
{
    const DirectableCharacter& character = *setup_.character;
    const bool isOnItsFeet = (character.IsGrounded() || character.IsSwimming()) && character.IsActivated() &&
                             !character.IsDisabled() && !character.IsDead();
    if (isOnItsFeet && IsCrowdingAnother() && HasGroundBehind())
        character.MainBody()->AddForce(-character.CurrentDirection() * setup_.acceleration *
                                       character.MainBody()->Mass());
}

bool CrowdSpacing::IsCrowdingAnother()
{
    const DirectableCharacter& character = *setup_.character;
    Physics2D::OverlapCircle(GetTransform().Position(), setup_.radius,
                             ContactFilter2D::Solids(Layers::Mask(Layers::kCharacter)), neighbours_);
    return std::ranges::any_of(neighbours_, [&](const Collider2D* collider) {
        const auto* other = dynamic_cast<const DirectableCharacter*>(CharacterWrapper::CharacterOf(*collider));
        if (!other || other == &character || other->Direction() != character.Direction() || other->IsFalling())
            return false;
        const float lead = glm::dot(Vec2(other->Position() - character.Position()), character.CurrentDirection());
        return std::abs(lead) < kTie ? other->InstanceId() < character.InstanceId() : lead > 0;
    });
}

bool CrowdSpacing::HasGroundBehind() const
{
    const Vec2 chest = GetTransform().Position();
    const float reach = chest.y - setup_.character->Position().y + kStepBack;
    return Physics2D::Raycast(chest - setup_.character->CurrentDirection() * kStepBack, {0, -1}, reach,
                              ContactFilter2D::Solids(setup_.groundMask))
        .has_value();
}

} // namespace game::level
