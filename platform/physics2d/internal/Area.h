#pragma once

#include <span>
#include <vector>

#include "platform/physics2d/internal/Convex.h"

namespace platform::physics2d {

/// A filled even-odd region, given by closed paths in any order and winding.
///
/// Its outlines are clean: no edge is shorter than 5 mm, slivers are gone, straight runs are one
/// edge, and the filled side is always on the left.
class Area {
public:
    /// A closed outline: a range of points whose last repeats the first.
    struct Outline {
        int first = 0;
        int edgeCount = 0;
        Extent bounds;
    };

    void Clear();
    /// Adds a path whose points are still to be multiplied by `linear` and moved by `offset`.
    void AddPath(std::span<const Vec2> path, const glm::mat2& linear, Vec2 offset);
    /// Winds the outlines and indexes their edges. Call after the last path.
    void Finish();

    const std::vector<Outline>& Outlines() const { return outlines_; }
    /// The corners of an outline, each once.
    std::span<const Vec2> Corners(const Outline& outline) const;
    const Extent& Bounds() const { return bounds_; }

    bool Contains(Vec2 point) const;
    bool Touches(const Convex& shape, float margin) const;
    std::optional<Impact> Sweep(const Convex& moving, Vec2 direction, float distance) const;
    Vec2 NearestBoundaryPoint(Vec2 point) const;

    /// The same region as convex pieces, for what an outline cannot do: have mass, or be the thing cast.
    std::vector<Convex> Decompose() const;

private:
    /// A few consecutive edges with their bounds, so that a query skips most of the outline.
    struct EdgeRun {
        int first;
        int last;
        Extent bounds;
    };

    template <class Visit>
    void ForEachEdgeNear(const Extent& extent, Visit visit) const;
    bool IsHole(const Outline& outline) const;

    std::vector<Vec2> points_;
    std::vector<Outline> outlines_;
    std::vector<EdgeRun> runs_;
    std::vector<Vec2> welded_;
    Extent bounds_;
};

} // namespace platform::physics2d
