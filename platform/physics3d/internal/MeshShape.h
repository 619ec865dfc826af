#pragma once

#include "platform/math/Math.h"

#include <BulletCollision/CollisionShapes/btConcaveShape.h>

#include <vector>

namespace platform {
class Mesh;
}

namespace platform::physics3d {

/// Static triangles that are cheap to make, because the ground's are made anew in every frame of digging. In place of
/// a tree it keeps one box around each run of triangles, which serves well where neighbours in a mesh lie together.
class MeshShape final : public btConcaveShape {
public:
    /// The mesh has at least one triangle.
    MeshShape(const Mesh& mesh, Vec3 scale);

    void processAllTriangles(btTriangleCallback* callback, const btVector3& min, const btVector3& max) const override;
    void getAabb(const btTransform& pose, btVector3& min, btVector3& max) const override;

    void setLocalScaling(const btVector3&) override {}
    const btVector3& getLocalScaling() const override;
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "MeshShape"; }

private:
    struct Box {
        btVector3 min;
        btVector3 max;

        void Include(const btVector3& point);
    };

    /// Three for each triangle.
    std::vector<btVector3> corners_;
    std::vector<Box> runs_;
    Box whole_;
};

} // namespace platform::physics3d
