/*
 * Default answers for a component that draws: the object's layer decides visibility, and its
 * position decides sorting.
 */
#include "platform/render/Drawable.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace platform {

bool Drawable::IsSeenBy(const Camera& camera) const
{
    return Layers::Contains(camera.CullingMask(), GetObject().Layer());
}

Vec3 Drawable::SortingPoint() const
{
    return GetTransform().Position();
}

} // namespace platform
