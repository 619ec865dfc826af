/*
 * Hands Bullet the triangles near a queried box. The constructor copies the scaled corners in mesh
 * order and boxes them run by run; a query skips the runs whose box it misses and tests the
 * triangles of the rest one at a time.
 */
#include "platform/physics3d/internal/MeshShape.h"

#include "platform/physics3d/internal/Shape.h"
#include "platform/render/Mesh.h"

#include <LinearMath/btAabbUtil2.h>

namespace platform::physics3d {
namespace {

constexpr size_t kCornersInARun = 3 * 24;

} // namespace

void MeshShape::Box::Include(const btVector3& point)
{
    min.setMin(point);
    max.setMax(point);
}

MeshShape::MeshShape(const Mesh& mesh, Vec3 scale)
{
    // Bullet takes its "custom" concave type for a distance field; for this one it has no special case.
    m_shapeType = FAST_CONCAVE_MESH_PROXYTYPE;
    const size_t count = 3 * mesh.TriangleCount();
    corners_.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const btVector3& corner = corners_.emplace_back(ToBullet(mesh.vertices.at(mesh.triangles[i]) * scale));
        // A box starts as a point at its first corner. With 60 triangles, the 180 corners open
        // runs at 0, 72 and 144.
        if (i % kCornersInARun == 0)
            runs_.push_back({corner, corner});
        runs_.back().Include(corner);
    }
    whole_ = runs_.front();
    for (const Box& run : runs_) {
        whole_.Include(run.min);
        whole_.Include(run.max);
    }
}

void MeshShape::processAllTriangles(btTriangleCallback* callback, const btVector3& min, const btVector3& max) const
{
    for (size_t run = 0; run < runs_.size(); ++run) {
        if (!TestAabbAgainstAabb2(runs_[run].min, runs_[run].max, min, max))
            continue;
        // The last run may be short: in a mesh of 60 triangles it ends at 180, not 216.
        const size_t end = std::min(corners_.size(), (run + 1) * kCornersInARun);
        for (size_t first = run * kCornersInARun; first < end; first += 3) {
            btVector3 triangle[] = {corners_[first], corners_[first + 1], corners_[first + 2]};
            if (TestTriangleAgainstAabb2(triangle, min, max))
                callback->processTriangle(triangle, 0, static_cast<int>(first / 3));
        }
    }
}

void MeshShape::getAabb(const btTransform& pose, btVector3& min, btVector3& max) const
{
    // The box around all runs is turned with the pose, so the result may be looser than the
    // triangles need but leaves none out.
    btTransformAabb(whole_.min, whole_.max, getMargin(), pose, min, max);
}

const btVector3& MeshShape::getLocalScaling() const
{
    // The scale is part of the corners.
    static const btVector3 kOne(1, 1, 1);
    return kOne;
}

} // namespace platform::physics3d
