/*
 * Builds a ribbon anew for each view: every point becomes a row of vertices, one for each lane
 * across the width, and neighbouring rows are joined by triangles. Width and colour run evenly by
 * point number, not by length.
 */
#include "platform/render/LineRenderer.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Transform.h"

namespace platform {
namespace {

/// One line of vertices along the ribbon.
struct Lane {
    /// From -1 at one edge to 1 at the other.
    float offset;
    float opacity;
};

const std::vector<Lane> kHardLanes{{-1, 1}, {1, 1}};
// Full opacity holds between -0.3 and 0.3 and falls to nothing at the edges.
const std::vector<Lane> kSoftLanes{{-1, 0}, {-0.3f, 1}, {0.3f, 1}, {1, 0}};

} // namespace

// Clamping lets `Draw` ask for the neighbours of the end points, which then stand in for
// themselves. Needs at least one point.
Vec3 LineRenderer::WorldPoint(int index) const
{
    const Vec3 point = setup_.points[Clamp(index, 0, PointCount() - 1)];
    return setup_.worldSpace ? point : GetTransform().TransformPoint(point);
}

// Encloses the points without the ribbon's width; with no points it shrinks to the object's
// position.
Bounds LineRenderer::WorldBounds() const
{
    const Vec3 first = setup_.points.empty() ? GetTransform().Position() : WorldPoint(0);
    Bounds bounds{first, first};
    for (int i = 1; i < PointCount(); ++i)
        bounds.Encapsulate(WorldPoint(i));
    return bounds;
}

void LineRenderer::Draw(const View& view, DrawList& list)
{
    const Material* material = SharedMaterial().get();
    // A single point would also make `along` divide by zero.
    if (!material || PointCount() < 2)
        return;
    const std::vector<Lane>& lanes = setup_.softEdges ? kSoftLanes : kHardLanes;
    const int laneCount = static_cast<int>(lanes.size());
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i < PointCount(); ++i) {
        const float along = static_cast<float>(i) / (PointCount() - 1);
        const Vec3 point = WorldPoint(i);
        // At right angles to both the line and the sight line, which turns the ribbon's flat side
        // to the viewer.
        const Vec3 side = Normalized(glm::cross(WorldPoint(i + 1) - WorldPoint(i - 1), point - view.position));
        const float halfWidth = Lerp(setup_.startWidth, setup_.endWidth, along) / 2;
        const Color color = Lerp(setup_.startColor, setup_.endColor, along) * material->color;
        for (const Lane& lane : lanes) {
            const Vec2 uv = Vec2(along, lane.offset * 0.5f + 0.5f) * material->textureScale + material->textureOffset;
            vertices.push_back(
                {point + side * (lane.offset * halfWidth), uv, Color32::From(color.WithAlpha(color.a * lane.opacity))});
        }
        // The first row has none before it to join. With two lanes, row 1 gives the triangles 0,
        // 1, 3 and 0, 3, 2.
        for (int lane = 1; i > 0 && lane < laneCount; ++lane) {
            const int here = i * laneCount + lane;
            const int before = here - laneCount;
            indices.insert(indices.end(), {before - 1, before, here, before - 1, here, here - 1});
        }
    }
    list.Add({material->texture, material->blend, material->depthTest}, vertices, indices);
}

} // namespace platform
