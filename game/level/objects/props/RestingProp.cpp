/*
 * Lets a prop rest until nothing holds it, then moves it down by its own reckoning of speed
 * instead of a physics body. Each fixed step checks for support, adds gravity, and casts rays to
 * see how much of the step is free. A drop cut short is a landing, which either stops the prop or
 * breaks it.
 */
#include "game/level/objects/props/RestingProp.h"

#include "game/level/characters/BaseCharacter.h"
#include "game/shell/developer/CustomDevContent.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/ui/widgets/Effects.h"
#include "platform/scene/SceneObject.h"

namespace game::level {
namespace {

/// Ground that ends this close under the base still holds it, which forgives the steps of the dug outline.
constexpr float kReach = 0.15f;

} // namespace

bool RestingProp::IsHeld() const
{
    // A sitter that has not been activated keeps the prop in place, whatever the ground does.
    if (setup_.sitter && !setup_.sitter->IsActivated())
        return true;
    const Vec2 base(GetTransform().Position());
    std::vector<Collider2D*> found;
    Physics2D::OverlapBox(base - Vec2(0, kReach / 2), {setup_.width / 2, 1.5f * kReach}, 0,
                          ContactFilter2D::Solids(setup_.mask), found);
    return !found.empty();
}

// Returns how far the prop can sink, from 0 up to the given distance, as the least of three rays.
// With a width of 2 they start at -0.5, 0 and 0.5 from the middle.
float RestingProp::Clearance(float distance) const
{
    const Vec2 base(GetTransform().Position());
    float clearance = distance;
    for (const float share : {-0.25f, 0.0f, 0.25f}) {
        const Vec2 from = base + Vec2(share * setup_.width, kReach);
        // The rays start 0.15 above the base to catch ground that already reaches into it. A hit
        // at 0.55 leaves 0.4 free, and one nearer than 0.15 counts as 0 so that the prop is not
        // pushed up.
        if (const auto hit = Physics2D::Raycast(from, {0, -1}, distance + kReach, ContactFilter2D::Solids(setup_.mask)))
            clearance = std::min(clearance, std::max(hit->distance - kReach, 0.0f));
    }
    return clearance;
}

void RestingProp::CustomFixedUpdate(float fixedDeltaTime)
{
    // Once the prop is falling, IsHeld is no longer asked; only a landing ends the fall.
    if (!IsFalling() && IsHeld())
        return;
    // The speed counts downwards as positive and is capped at the maximum.
    fallSpeed_ = std::min(fallSpeed_ - Physics2D::kGravity * setup_.gravityScale * fixedDeltaTime, setup_.maxFallSpeed);
    const float step = fallSpeed_ * fixedDeltaTime;
    const float drop = Clearance(step);
    GetTransform().SetPosition(GetTransform().Position() - Vec3(0, drop, 0));
    // At a speed of 5 and a time step of 0.02 the prop wants to sink 0.1; with only 0.04 free it
    // sinks that far and lands.
    if (drop < step)
        Land();
}

void RestingProp::Land()
{
    // Reset even if the prop survives, so that its next fall starts from rest.
    const float speed = std::exchange(fallSpeed_, 0.0f);
    // A breaking speed of 0 or less makes the prop unbreakable; a landing at exactly the breaking
    // speed breaks it.
    if (setup_.breakingSpeed <= 0 || speed < setup_.breakingSpeed)
        return;
    isBroken_ = true;
    GetObject().SetActive(false);
    if (!setup_.breakingSound.empty())
        Game().Sounds()->Play(setup_.breakingSound);
    if (!setup_.breakingEffect.empty() && CustomDevContent::IsParticlesEnabled())
        ui::PlayEffectAt(setup_.breakingEffect, GetTransform().Position() + setup_.breakingEffectOffset);
}

void RestingProp::OnEnable()
{
    // A prop that is not loose is not registered here, so it gets no fixed steps and stays where
    // it is.
    if (setup_.isLoose)
        StartRoutine(RegisterAtEndOfFrame(this));
}

void RestingProp::OnDisable()
{
    Updater::Instance().Unregister(this);
}

} // namespace game::level
