/*
 * Turns the blades by a small step on each fixed update and kills a character that enters the
 * collider while they are deadly. The same flag decides whether the collider is a trigger at all.
 * Updates arrive only between registration on creation and unregistration on destruction.
 */
#include "game/level/objects/hazards/RotatingBlades.h"

#include "game/level/characters/BaseCharacter.h"
#include "game/level/objects/SceneObjectTyper.h"

namespace game::level {

void RotatingBlades::CustomFixedUpdate(float fixedDeltaTime)
{
    const Quat turn = AngleAxis(setup_.rotatingSpeed * fixedDeltaTime, kForward);
    // Normalising each time keeps rounding errors from piling up in the rotation. At 90 degrees a
    // second and a step of 0.02 the blades turn by 1.8 degrees.
    GetTransform().SetLocalRotation(glm::normalize(GetTransform().LocalRotation() * turn));
}

void RotatingBlades::ProcessTriggerEnter2D(CollisionReporter&, Collider2D& collider)
{
    const SceneObject& other = collider.GetObject();
    // The reporter must sit on the collider's own object, while the character may sit among its
    // children.
    if (!setup_.deadly || !other.Get<CollisionReporter>() ||
        !SceneObjectTyper::Is(collider, SceneObjectType::Character))
        return;
    if (auto* character = other.GetInChildren<BaseCharacter>())
        character->Kill(0, false);
}

void RotatingBlades::OnCreate()
{
    GetObject().Get<PolygonCollider2D>()->SetTrigger(setup_.deadly);
    Updater::Instance().Register(this);
}

void RotatingBlades::OnDestroy()
{
    Updater::Instance().Unregister(this);
}

} // namespace game::level
