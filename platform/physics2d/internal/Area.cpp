/*
 * Builds a filled even-odd region from closed paths and answers point, overlap, sweep and
 * nearest-boundary queries on it. A build runs `Clear`, then `AddPath` for each path, then
 * `Finish` once. `AddPath` cleans a path and stores it as a closed ring of points; `Finish` sets
 * the winding and groups the edges into runs. The queries and `Decompose` find their edges through
 * those runs, so they need `Finish` first.
 */
#include "platform/physics2d/internal/Area.h"

namespace platform::physics2d {
namespace {

constexpr float kWeldDistance = 0.005f;
constexpr float kStraightSine = 1e-4f;
constexpr int kEdgesPerRun = 16;

float Square(float value)
{
    return value * value;
}

float LengthSquared(Vec2 v)
{
    return glm::dot(v, v);
}

bool AreWelded(Vec2 a, Vec2 b)
{
    // The slack of 1% on the square lets points exactly one weld distance apart count as welded
    // despite rounding.
    return LengthSquared(a - b) <= Square(kWeldDistance) * 1.01f;
}

bool IsStraight(Vec2 in, Vec2 out)
{
    // Cross over dot is the tangent of the turn, whatever the lengths of the edges. From (1, 0),
    // an edge (1, 0.00005) goes straight on and (1, 0.001) turns. The positive dot keeps the tip
    // of a spike, where the path doubles back, as a corner.
    return glm::dot(in, out) > 0 && Square(Cross(in, out)) <= Square(kStraightSine * glm::dot(in, out));
}

/// Positive when the closed path runs counter-clockwise.
float SignedArea(std::span<const Vec2> corners)
{
    float twice = 0;
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        // Sums a fan of triangles around the first corner. A counter-clockwise unit square gives 1
        // + 1, halved to 1.
        twice += Cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
    }
    return twice / 2;
}

float XAtHeight(Vec2 from, Vec2 to, float y)
{
    // The edge must not be level, as its height divides.
    return from.x + (y - from.y) / (to.y - from.y) * (to.x - from.x);
}

bool CrossesRayToTheRight(Vec2 from, Vec2 to, Vec2 point)
{
    // An end exactly at the point's height counts as below it, so a path that passes through the
    // ray at a corner is counted once, not twice. Level edges never count, which also keeps the
    // division in `XAtHeight` from zero.
    return (from.y > point.y) != (to.y > point.y) && point.x < XAtHeight(from, to, point.y);
}

Vec2 NearestOnSegment(Vec2 from, Vec2 to, Vec2 point)
{
    const Vec2 edge = to - from;
    return from + edge * std::clamp(glm::dot(point - from, edge) / LengthSquared(edge), 0.0f, 1.0f);
}

} // namespace

template <class Visit>
void Area::ForEachEdgeNear(const Extent& extent, Visit visit) const
{
    // One bounds test can reject a whole run of up to 16 edges. An edge is visited when its box
    // overlaps the extent, even if the edge itself does not, so visitors must do the exact test.
    for (const EdgeRun& run : runs_) {
        if (!run.bounds.Overlaps(extent)) {
            continue;
        }
        for (int i = run.first; i < run.last; ++i) {
            const Vec2 from = points_[i];
            const Vec2 to = points_[i + 1];
            if (extent.Overlaps({glm::min(from, to), glm::max(from, to)})) {
                visit(from, to);
            }
        }
    }
}

void Area::Clear()
{
    points_.clear();
    outlines_.clear();
    runs_.clear();
    bounds_ = {};
}

void Area::AddPath(std::span<const Vec2> path, const glm::mat2& linear, Vec2 offset)
{
    welded_.clear();
    for (const Vec2 local : path) {
        // Points are transformed before welding, so the weld distance applies after scaling.
        const Vec2 point = linear * local + offset;
        // The sum is not finite if either coordinate is not. Comparing with the last point kept,
        // not the last one read, stops a row of close points from vanishing: of x = 0, 0.003 and
        // 0.006, the first and third stay.
        if (std::isfinite(point.x + point.y) && (welded_.empty() || !AreWelded(point, welded_.back()))) {
            welded_.push_back(point);
        }
    }
    // A path that repeats its first point at the end loses the copy here.
    while (welded_.size() > 1 && AreWelded(welded_.front(), welded_.back())) {
        welded_.pop_back();
    }
    if (welded_.size() < 3) {
        return;
    }

    // A corner is judged by its two neighbours alone, so a change in one place leaves every other edge
    // exactly as it was, wherever the path starts.
    Outline outline{.first = static_cast<int>(points_.size())};
    Vec2 previous = welded_.back();
    for (size_t i = 0; i < welded_.size(); ++i) {
        const Vec2 corner = welded_[i];
        const Vec2 next = welded_[i + 1 == welded_.size() ? 0 : i + 1];
        if (!IsStraight(corner - previous, next - corner)) {
            points_.push_back(corner);
            outline.bounds.Include(corner);
            ++outline.edgeCount;
        }
        previous = corner;
    }

    const float length = glm::distance(outline.bounds.min, outline.bounds.max);
    // Drops slivers by area against the diagonal: a 10 by 0.002 strip has the area 0.02, below 10
    // * 0.005 / 2 = 0.025, while one 0.003 high stays.
    if (outline.edgeCount < 3 || std::abs(SignedArea(Corners(outline))) < length * kWeldDistance / 2) {
        points_.resize(outline.first);
        return;
    }
    const Vec2 start = points_[outline.first];
    // Repeating the first corner closes the ring, so edge `i` always runs from point `i` to `i +
    // 1`. A square stores 5 points for 4 edges.
    points_.push_back(start);
    bounds_.Include(outline.bounds);
    outlines_.push_back(outline);
}

void Area::Finish()
{
    for (const Outline& outline : outlines_) {
        const int end = outline.first + outline.edgeCount;
        // Outer outlines end up counter-clockwise and holes clockwise, which puts the filled side
        // on the left of each edge. The reversal includes the closing point, so the ring stays
        // closed.
        if (IsHole(outline) == (SignedArea(Corners(outline)) > 0)) {
            std::reverse(points_.begin() + outline.first, points_.begin() + end + 1);
        }
        for (int first = outline.first; first < end; first += kEdgesPerRun) {
            EdgeRun run{first, std::min(first + kEdgesPerRun, end), {}};
            // Includes the point at `last`, where the run's final edge ends. An outline of 20
            // edges gives runs of 16 and 4.
            for (int i = run.first; i <= run.last; ++i) {
                run.bounds.Include(points_[i]);
            }
            runs_.push_back(run);
        }
    }
}

std::span<const Vec2> Area::Corners(const Outline& outline) const
{
    return std::span(points_).subspan(outline.first, outline.edgeCount);
}

bool Area::IsHole(const Outline& outline) const
{
    // Outlines may share a corner, so the middle of an edge is the safer sample.
    const Vec2 sample = (points_[outline.first] + points_[outline.first + 1]) / 2.0f;
    bool isInside = false;
    for (const Outline& other : outlines_) {
        if (&other == &outline || !other.bounds.Overlaps({sample, sample})) {
            continue;
        }
        // Reads the outlines directly because `Finish` is still filling the runs. An outline
        // inside one other is a hole; inside two, it is filled again.
        for (int i = other.first; i < other.first + other.edgeCount; ++i) {
            isInside ^= CrossesRayToTheRight(points_[i], points_[i + 1], sample);
        }
    }
    return isInside;
}

bool Area::Contains(Vec2 point) const
{
    if (!bounds_.Overlaps({point, point})) {
        return false;
    }
    bool isInside = false;
    // Casts a ray to the right edge of the bounds. An odd number of crossings means inside; from
    // within a hole the ray may cross 2 edges, which means outside.
    ForEachEdgeNear({point, {bounds_.max.x, point.y}},
                    [&](Vec2 from, Vec2 to) { isInside ^= CrossesRayToTheRight(from, to, point); });
    return isInside;
}

bool Area::Touches(const Convex& shape, float margin) const
{
    bool touches = false;
    ForEachEdgeNear(shape.Bounds().Grown(margin), [&](Vec2 from, Vec2 to) {
        touches = touches || physics2d::Touches(shape, Convex::Segment(from, to), margin);
    });
    // A shape that touches no edge lies wholly inside or wholly outside, so one corner decides.
    return touches || Contains(shape.corners[0]);
}

std::optional<Impact> Area::Sweep(const Convex& moving, Vec2 direction, float distance) const
{
    // Deep inside, the shape might meet no edge at all, so this start is reported at once, with
    // the normal against the motion.
    if (Contains(moving.corners[0])) {
        return Impact{0, moving.Centre(), -direction};
    }
    std::optional<Impact> nearest;
    ForEachEdgeNear(moving.Bounds().Swept(direction * distance), [&](Vec2 from, Vec2 to) {
        // Each impact shortens the reach for the edges after it, so a later one is no farther and
        // may replace it.
        const float reach = nearest ? nearest->distance : distance;
        if (const auto impact = physics2d::Sweep(moving, direction, reach, Convex::Segment(from, to))) {
            nearest = impact;
        }
    });
    return nearest;
}

Vec2 Area::NearestBoundaryPoint(Vec2 point) const
{
    // An area without edges returns the point itself.
    Vec2 nearest = point;
    float nearestSquared = std::numeric_limits<float>::max();
    ForEachEdgeNear(bounds_, [&](Vec2 from, Vec2 to) {
        const Vec2 candidate = NearestOnSegment(from, to, point);
        if (const float squared = LengthSquared(candidate - point); squared < nearestSquared) {
            nearestSquared = squared;
            nearest = candidate;
        }
    });
    return nearest;
}

// Horizontal lines through every corner cut the region into bands; within a band the edges pair up
// from left to right, and each pair bounds a trapezoid.
std::vector<Convex> Area::Decompose() const
{
    std::vector<float> heights;
    for (const Vec2 point : points_) {
        heights.push_back(point.y);
    }
    std::ranges::sort(heights);

    std::vector<Convex> pieces;
    std::vector<std::pair<Vec2, Vec2>> sides;
    for (size_t band = 1; band < heights.size(); ++band) {
        const float low = heights[band - 1];
        const float high = heights[band];
        // Corners of equal height, and the repeated closing points, make bands of no height. Those
        // thinner than the weld distance are skipped too.
        if (high - low < kWeldDistance) {
            continue;
        }
        const float middle = (low + high) / 2;
        sides.clear();
        // No corner lies strictly between two neighbouring heights, so an edge that meets the
        // middle line spans the whole band and is not level.
        ForEachEdgeNear({{bounds_.min.x, middle}, {bounds_.max.x, middle}}, [&](Vec2 from, Vec2 to) {
            sides.emplace_back(Vec2(XAtHeight(from, to, low), low), Vec2(XAtHeight(from, to, high), high));
        });
        // The sum orders the edges by their x at mid-height, which also separates two that share a
        // corner on the band's border.
        std::ranges::sort(sides, {}, [](const auto& side) { return side.first.x + side.second.x; });
        // Sides 0 and 1 bound one piece and 2 and 3 the next, with a gap between them. A square
        // with a square hole gives one piece below the hole, two beside it and one above.
        for (size_t i = 0; i + 1 < sides.size(); i += 2) {
            pieces.push_back({{sides[i].first, sides[i + 1].first, sides[i + 1].second, sides[i].second}, 4});
        }
    }
    return pieces;
}

} // namespace platform::physics2d
