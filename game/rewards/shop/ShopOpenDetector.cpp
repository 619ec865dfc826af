/*
 * Looks for a character in a box in front of the booth. Initialize builds the filter but leaves
 * detection off, so SetIsEnabled must follow before Step does anything.
 */
#include "game/rewards/shop/ShopOpenDetector.h"

#include "game/level/characters/BaseCharacter.h"
#include "game/level/objects/CollisionReporter.h"
#include "platform/physics2d/Collider2D.h"

namespace game::rewards {

void ShopOpenDetector::Initialize()
{
    contactFilter_ = ContactFilter2D::Solids(setup_.mask);
    isEnabled_ = false;
}

void ShopOpenDetector::Step()
{
    if (!isEnabled_)
        return;
    // This repeats on every step while a character stands in the box, until the detector is
    // disabled.
    if (level::BaseCharacter* character = TryDetectCharacter())
        OnCharacterDetected.Raise(*character);
}

level::BaseCharacter* ShopOpenDetector::TryDetectCharacter()
{
    const Vec2 center = Vec2(GetTransform().Position()) + setup_.offset;
    Physics2D::OverlapBox(center, setup_.size, 0, contactFilter_, detectedColliders_);
    if (detectedColliders_.empty())
        return nullptr;
    auto* const character = level::CollisionReporter::TargetOf<level::BaseCharacter>(*detectedColliders_.front());
    // Emptied so that no collider pointers are kept between steps.
    detectedColliders_.clear();
    return character;
}

} // namespace game::rewards
