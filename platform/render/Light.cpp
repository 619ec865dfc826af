/*
 * Copies the light's settings and turns the direction by the object's transform.
 */
#include "platform/render/Light.h"

#include "platform/scene/Transform.h"

namespace platform {

Lighting Light::WorldLighting() const
{
    Lighting lighting = setup_;
    lighting.direction = GetTransform().TransformDirection(setup_.direction);
    return lighting;
}

} // namespace platform
