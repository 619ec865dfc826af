/*
 * Computes the box's middle on first use and keeps it, so later moves go unnoticed.
 */
#include "game/builder/decoration/LocationsBounds.h"

#include "platform/scene/Transform.h"

namespace game::builder {

Vec3 LocationsBounds::Origin() const
{
    if (!origin_)
        origin_ = GetTransform().Position() + setup_.boxCollider->Center();
    return *origin_;
}

} // namespace game::builder
