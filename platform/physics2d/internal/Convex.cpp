/*
 * Places, bounds, compares and sweeps small convex shapes without needing a Box2D world. Touches
 * and Sweep both rest on Separate, which has Box2D measure the distance between the bare corners
 * and then takes off both radii. Sweep repeats that measurement as it moves the shape forward,
 * until the gap closes, the shapes stop approaching or the distance is used up.
 */
#include "platform/physics2d/internal/Convex.h"

#include <box2d/b2_distance.h>

namespace platform::physics2d {
namespace {

// The advances of a sweep close in on contact without having to reach a gap of exactly zero, so a
// gap this small counts as touching.
constexpr float kTouchTolerance = 1e-4f;
constexpr int kMaxAdvances = 32;

/// The nearest points of two shapes' corners, before their radii are counted.
struct Separation {
    float gap;
    Vec2 onA;
    Vec2 onB;
};

// The proxy only points at the corners, so the caller's storage has to outlive it.
b2DistanceProxy ProxyOf(const Convex& shape, std::array<b2Vec2, 4>& storage)
{
    for (int i = 0; i < shape.count; ++i) {
        storage[i].Set(shape.corners[i].x, shape.corners[i].y);
    }
    b2DistanceProxy proxy;
    proxy.Set(storage.data(), shape.count, 0);
    return proxy;
}

Separation Separate(const Convex& a, Vec2 shiftOfA, const Convex& b)
{
    std::array<b2Vec2, 4> cornersOfA;
    std::array<b2Vec2, 4> cornersOfB;
    b2DistanceInput input;
    input.proxyA = ProxyOf(a, cornersOfA);
    input.proxyB = ProxyOf(b, cornersOfB);
    input.transformA.SetIdentity();
    input.transformA.p.Set(shiftOfA.x, shiftOfA.y);
    input.transformB.SetIdentity();
    // Box2D would report no less than zero with radii counted. Taken off afterwards, radii 1 and 2
    // give a gap of 2 for centres 5 apart and -0.5 for centres 2.5 apart.
    input.useRadii = false;

    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return {
        output.distance - a.radius - b.radius, {output.pointA.x, output.pointA.y}, {output.pointB.x, output.pointB.y}};
}

} // namespace

Extent Pose::Apply(const Extent& extent) const
{
    Extent result;
    // An empty extent stays empty; turning its extreme corners would make a huge rectangle of it.
    // Others may grow, as a unit square turned by 45 degrees spans 1.41.
    if (!extent.IsEmpty()) {
        result.Include(Apply(extent.min));
        result.Include(Apply(extent.max));
        result.Include(Apply(Vec2(extent.min.x, extent.max.y)));
        result.Include(Apply(Vec2(extent.max.x, extent.min.y)));
    }
    return result;
}

Convex Convex::Box(const Pose& pose, Vec2 size)
{
    // A negative size, as mirroring may give, would otherwise reverse the order of the corners
    // along one axis.
    const Vec2 half = glm::abs(size) / 2.0f;
    return Convex{{-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)}, 4}.Placed(pose);
}

Convex Convex::Capsule(const Pose& pose, Vec2 size)
{
    const Vec2 half = glm::abs(size) / 2.0f;
    // Size (4, 2) gives radius 1 and a segment from (-1, 0) to (1, 0). For equal sides the segment
    // shrinks to a point, which makes a circle.
    const float radius = std::min(half.x, half.y);
    return Segment(radius - half, half - radius, radius).Placed(pose);
}

Convex Convex::Placed(const Pose& pose) const
{
    Convex placed = *this;
    for (int i = 0; i < count; ++i) {
        placed.corners[i] = pose.Apply(corners[i]);
    }
    return placed;
}

Extent Convex::Bounds() const
{
    Extent extent;
    for (int i = 0; i < count; ++i) {
        extent.Include(corners[i]);
    }
    return extent.Grown(radius);
}

Vec2 Convex::Centre() const
{
    return std::accumulate(corners.begin(), corners.begin() + count, Vec2(0)) / static_cast<float>(count);
}

bool Touches(const Convex& a, const Convex& b, float margin)
{
    return Separate(a, Vec2(0), b).gap <= margin + kTouchTolerance;
}

// Each advance goes as far as the tangent at the nearest points, which a convex target lies wholly
// behind, so it cannot overshoot.
std::optional<Impact> Sweep(const Convex& moving, Vec2 direction, float distance, const Convex& target)
{
    float travelled = 0;
    Vec2 normal = -direction;
    for (int advance = 0; advance < kMaxAdvances; ++advance) {
        const Separation separation = Separate(moving, direction * travelled, target);
        if (separation.gap <= kTouchTolerance) {
            // Shapes that overlap at the start have no useful nearest points, so the moving
            // shape's centre stands in. Otherwise the point on the target's corners is pushed out
            // to its rounded surface.
            const Vec2 point = advance == 0 ? moving.Centre() : separation.onB + normal * target.radius;
            return Impact{travelled, point, normal};
        }
        normal = glm::normalize(separation.onA - separation.onB);
        const float closing = -glm::dot(direction, normal);
        // Moving away or alongside can never close the gap of a convex target.
        if (!(closing > 0)) {
            return std::nullopt;
        }
        // With a gap of 3 and a direction 60 degrees off the normal, closing is 0.5 and the shape
        // advances by 6.
        travelled += separation.gap / closing;
        if (travelled > distance) {
            return std::nullopt;
        }
    }
    // Running out of advances counts as a miss.
    return std::nullopt;
}

} // namespace platform::physics2d
