#pragma once

#include <array>
#include <optional>

#include "platform/math/Math.h"

namespace platform::physics2d {

inline float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// An axis-aligned rectangle. A new one is empty and overlaps nothing.
struct Extent {
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};

    void Include(Vec2 point)
    {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Include(const Extent& other)
    {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    bool Overlaps(const Extent& other) const
    {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    bool IsEmpty() const { return min.x > max.x; }
    Extent Grown(float margin) const { return {min - margin, max + margin}; }
    /// Everything covered on the way along `travel`.
    Extent Swept(Vec2 travel) const { return {glm::min(min, min + travel), glm::max(max, max + travel)}; }
};

/// A position and a rotation in the plane.
struct Pose {
    Vec2 position{0};
    /// The unit x axis: (cos, sin) of the angle.
    Vec2 axis{1, 0};

    static Pose At(Vec2 position, float radians) { return {position, {std::cos(radians), std::sin(radians)}}; }

    float Radians() const { return std::atan2(axis.y, axis.x); }
    Vec2 Rotate(Vec2 v) const { return {axis.x * v.x - axis.y * v.y, axis.y * v.x + axis.x * v.y}; }
    Vec2 Apply(Vec2 point) const { return position + Rotate(point); }
    Pose Inverse() const
    {
        const Pose turnedBack{Vec2(0), {axis.x, -axis.y}};
        return {turnedBack.Rotate(-position), turnedBack.axis};
    }
    Extent Apply(const Extent& extent) const;

    bool operator==(const Pose&) const = default;
};

/// Up to four corners grown by a radius: a point, circle, segment, capsule, triangle or quadrilateral.
struct Convex {
    std::array<Vec2, 4> corners{};
    int count = 1;
    float radius = 0;

    static Convex Circle(Vec2 centre, float radius) { return {{centre}, 1, radius}; }
    static Convex Segment(Vec2 from, Vec2 to, float radius = 0) { return {{from, to}, 2, radius}; }
    static Convex Box(const Pose& pose, Vec2 size);
    /// Fills `size`, with the round ends on its longer axis.
    static Convex Capsule(const Pose& pose, Vec2 size);

    Convex Placed(const Pose& pose) const;
    Extent Bounds() const;
    Vec2 Centre() const;
};

/// Where a moving shape first meets another.
struct Impact {
    float distance = 0;
    Vec2 point{0};
    /// Points out of the shape that was met.
    Vec2 normal{0};
};

/// Whether the shapes overlap or come within `margin` of each other.
bool Touches(const Convex& a, const Convex& b, float margin = 0);

/// Moves `moving` along the unit vector `direction`. Shapes that start in overlap meet at distance 0.
std::optional<Impact> Sweep(const Convex& moving, Vec2 direction, float distance, const Convex& target);

} // namespace platform::physics2d
