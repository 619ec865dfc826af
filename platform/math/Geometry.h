/*
 * Plain value types for rectangles, boxes and rays: Rect keeps a corner and a size, Bounds keeps
 * two corners, and everything else is computed on demand.
 */
#pragma once

#include "platform/math/Math.h"

namespace platform {

/// An axis-aligned rectangle from its bottom-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return FromMinMax(center - size * 0.5f, center + size * 0.5f); }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() * 0.5f; }
    bool Contains(Vec2 point) const
    {
        // The left and bottom edges belong to the rectangle, the right and top ones do not, so a
        // point on the border between two neighbours lies in one of them.
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool Overlaps(const Rect& o) const
    {
        // Rectangles that merely share an edge do not overlap.
        return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
    }
    /// Of zero size when the two do not overlap.
    Rect Intersection(const Rect& other) const
    {
        const Vec2 min = glm::max(Min(), other.Min());
        // The outer maximum prevents a negative size: x ranges 0..2 and 5..6 give 5..5, a width of
        // 0.
        return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    // The default is a point at the origin, not an empty box. Begin with a first point before
    // calling Encapsulate, or the origin stays inside.
    Vec3 min{0}, max{0};

    static Bounds FromCenter(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    // A point inside is its own closest point. Unlike Rect, all faces count as inside.
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    void Encapsulate(Vec3 point)
    {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// The smallest box around this one after `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin{0};
    // Not normalised here; PointAt measures distance in lengths of this vector.
    Vec3 direction = kForward;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

} // namespace platform
