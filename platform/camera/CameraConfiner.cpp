/*
 * Works out how far a shot must move in x and y for its view, taken in the collider's plane, to
 * stay within the collider's outline. Correction projects the view's corners onto that plane, fits
 * their box into the outline's box, then pushes single corners in. The shape is read afresh at
 * each call, so its movement is followed.
 */
#include "platform/camera/CameraConfiner.h"

#include "platform/physics2d/Collider2D.h"
#include "platform/scene/Transform.h"

namespace platform {
namespace {

using Polygon = std::vector<Vec2>;

Polygon WorldOutline(const Collider2D& shape)
{
    const auto* polygon = dynamic_cast<const PolygonCollider2D*>(&shape);
    if (!polygon || polygon->PathCount() == 0) {
        const Rect box = shape.WorldBounds();
        // In order around the box, since WayInto joins neighbouring points into edges.
        return {box.Min(), {box.Max().x, box.y}, box.Max(), {box.x, box.Max().y}};
    }
    Polygon outline;
    for (const Vec2 point : polygon->Path(0))
        outline.emplace_back(shape.GetTransform().TransformPoint(Vec3(point + shape.Offset(), 0)));
    return outline;
}

/// Where the corners of the view meet the plane at `depth`; none when one of them looks past it.
Polygon ViewCorners(const Shot& shot, float aspect, float depth)
{
    const float height = 2 * std::tan(shot.fieldOfView * kDegToRad / 2);
    Polygon corners;
    for (const Vec2 corner : {Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f), Vec2(-0.5f, 0.5f)}) {
        const Vec3 ray = shot.rotation * Vec3((corner + shot.lensShift) * Vec2(height * aspect, height), 1);
        const float reach = (depth - shot.position.z) / ray.z;
        // A ray along the plane divides by 0, and one pointing away from it gives a negative
        // reach.
        if (!std::isfinite(reach) || reach < 0)
            return {};
        corners.emplace_back(shot.position + ray * reach);
    }
    return corners;
}

Rect BoxAround(const Polygon& points)
{
    Vec2 min = points.front();
    Vec2 max = min;
    for (const Vec2 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

/// The shortest move that takes `point` into the polygon.
Vec2 WayInto(const Polygon& polygon, Vec2 point)
{
    bool isInside = false;
    Vec2 shortest(std::numeric_limits<float>::infinity());
    Vec2 from = polygon.back();
    for (const Vec2 to : polygon) {
        const Vec2 edge = to - from;
        // Counts the edges crossed to the right of the point; an odd count means inside. The
        // edge's ends must lie on different sides of the point's height, so edge.y is not 0 in the
        // division.
        if ((from.y > point.y) != (to.y > point.y) && point.x < from.x + edge.x * (point.y - from.y) / edge.y)
            isInside = !isInside;
        // The floor keeps a repeated point, which makes an edge of no length, from dividing 0 by
        // 0.
        const float along = Clamp01(glm::dot(point - from, edge) / std::max(glm::dot(edge, edge), 1e-12f));
        if (const Vec2 way = from + edge * along - point; glm::length(way) < glm::length(shortest))
            shortest = way;
        from = to;
    }
    return isInside ? Vec2(0) : shortest;
}

} // namespace

void CameraConfiner::SetBoundingShape(Collider2D* shape)
{
    shape_ = shape;
}

std::optional<Rect> CameraConfiner::Limits() const
{
    if (!shape_ || !shape_->IsActiveAndEnabled() || !IsEnabled())
        return std::nullopt;
    return BoxAround(WorldOutline(*shape_));
}

Vec2 CameraConfiner::Correction(const Shot& shot, float aspect) const
{
    if (!shape_ || !shape_->IsActiveAndEnabled() || !IsEnabled())
        return Vec2(0);
    const Polygon outline = WorldOutline(*shape_);
    const Polygon corners = ViewCorners(shot, aspect, shape_->GetTransform().Position().z);
    if (outline.size() < 3 || corners.empty())
        return Vec2(0);

    const Rect limits = BoxAround(outline);
    const Rect view = BoxAround(corners);
    // On x, limits from 0 to 20 and a view from -3 to 7 give a centring of 8 and a slack of 5, so
    // moves from 3 to 13 are allowed and 0 becomes 3. Without room the slack is 0, which leaves
    // only the centring move.
    const Vec2 centring = limits.Center() - view.Center();
    const Vec2 slack = glm::max((limits.Size() - view.Size()) / 2.0f, Vec2(0));
    const auto withinLimits = [&](Vec2 move) { return glm::clamp(move, centring - slack, centring + slack); };

    // The bounding box settles a rectangle; any other outline is left to push the corners back in, in turn.
    constexpr int kRounds = 4;
    Vec2 correction = withinLimits(Vec2(0));
    // Pushing one corner in can push another out, so the rounds go on until one changes nothing.
    // The bound is for outlines that the view cannot fit, where that may not happen.
    for (int round = 0; round < kRounds; ++round) {
        const Vec2 before = correction;
        for (const Vec2 corner : corners)
            correction = withinLimits(correction + WayInto(outline, corner + correction));
        if (correction == before)
            break;
    }
    return correction;
}

} // namespace platform
