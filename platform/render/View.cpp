/*
 * Rejects a box only when all eight corners lie beyond one same side of clip space; corners beyond
 * different sides keep it, as it may still cross the view.
 */
#include "platform/render/View.h"

#include "platform/render/ClipSpace.h"

namespace platform {

bool View::MaySee(const Bounds& bounds, const Mat4& localToWorld) const
{
    const Mat4 localToClip = worldToClip * localToWorld;
    std::uint8_t shared = 0xff;
    for (int corner = 0; corner < 8 && shared; ++corner) {
        const Vec3 point = glm::mix(bounds.min, bounds.max, glm::bvec3(corner & 1, corner & 2, corner & 4));
        shared &= SidesBeyond(localToClip * Vec4(point, 1));
    }
    return shared == 0;
}

} // namespace platform
