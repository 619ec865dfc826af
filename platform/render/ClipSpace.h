#pragma once

#include "platform/math/Math.h"

#include <cstdint>

namespace platform {

/// One bit for each side of the view that a point lies beyond. Points that share a bit span nothing visible.
inline std::uint8_t SidesBeyond(const Vec4& p)
{
    return (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3 | (p.z < -p.w) << 4 |
           (p.z > p.w) << 5;
}

/// Positive when the corners run counter-clockwise on the screen; it holds for corners behind the eye too.
inline float Winding(const Vec4& a, const Vec4& b, const Vec4& c)
{
    const Vec3 first(a.x, a.y, a.w);
    return glm::dot(first, glm::cross(Vec3(b.x, b.y, b.w) - first, Vec3(c.x, c.y, c.w) - first));
}

} // namespace platform
