#pragma once

#include "platform/physics2d/internal/Area.h"

namespace platform::physics2d {

/// Takes a collider's local space to the frame that carries it.
struct Placement {
    glm::mat2 linear{1};
    Vec2 origin{0};
    /// The lengths of the local x and y axes, which a turn out of the plane does not shorten.
    Vec2 scale{1};

    Vec2 Apply(Vec2 point) const { return linear * point + origin; }
};

/// A collider's geometry, scaled and placed in the frame that carries it: nothing, one convex
/// shape, or an area.
class Shape {
public:
    void SetConvex(const Convex& convex);
    void SetPaths(std::span<const std::vector<Vec2>> paths, const glm::mat2& linear, Vec2 offset);

    bool IsArea() const { return isArea_; }
    const Area& AsArea() const { return area_; }
    const Extent& Bounds() const { return bounds_; }
    /// The shape as convex pieces. An area is cut up on first use only.
    std::span<const Convex> Pieces() const;

    bool Touches(const Convex& other, float margin) const;
    std::optional<Impact> Sweep(const Convex& moving, Vec2 direction, float distance) const;

private:
    bool isArea_ = false;
    Area area_;
    Extent bounds_;
    mutable std::vector<Convex> pieces_;
};

} // namespace platform::physics2d
