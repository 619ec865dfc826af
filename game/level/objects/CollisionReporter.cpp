/*
 * Passes each physics callback on to the target, together with this reporter, after asking by
 * dynamic_cast whether the target implements the matching receiver interface. The target is read
 * at every contact, so a new one takes effect from the next callback.
 */
#include "game/level/objects/CollisionReporter.h"

namespace game::level {

void CollisionReporter::OnCollisionEnter(const Collision2D& collision)
{
    // A null target also casts to null, so a reporter without a target simply stays silent.
    if (auto* receiver = dynamic_cast<ICollisionEnterReceiver*>(Target()))
        receiver->ProcessCollisionEnter2D(*this, collision);
}

void CollisionReporter::OnCollisionExit(const Collision2D& collision)
{
    if (auto* receiver = dynamic_cast<ICollisionExitReceiver*>(Target()))
        receiver->ProcessCollisionExit2D(*this, collision);
}

void CollisionReporter::OnTriggerEnter(Collider2D& other)
{
    if (auto* receiver = dynamic_cast<ITriggerEnterReceiver*>(Target()))
        receiver->ProcessTriggerEnter2D(*this, other);
}

void CollisionReporter::OnTriggerStay(Collider2D& other)
{
    if (auto* receiver = dynamic_cast<ITriggerStayReceiver*>(Target()))
        receiver->ProcessTriggerStay2D(*this, other);
}

void CollisionReporter::OnTriggerExit(Collider2D& other)
{
    if (auto* receiver = dynamic_cast<ITriggerExitReceiver*>(Target()))
        receiver->ProcessTriggerExit2D(*this, other);
}

} // namespace game::level
