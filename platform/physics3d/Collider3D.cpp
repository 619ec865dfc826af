/*
 * Builds the Bullet shapes of box, sphere and mesh colliders at a given scale, and enters
 * colliders in the 3D world while they are enabled. Box and sphere centres are returned beside the
 * shape, since Bullet centres both on their origin.
 */
#include "platform/physics3d/Collider3D.h"

#include "platform/physics3d/internal/MeshShape.h"
#include "platform/physics3d/internal/World.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Transform.h"

namespace platform {

using physics3d::ToBullet;

namespace {

/// Debris shrinks to nothing before it goes; Bullet needs it to keep some size.
constexpr float kLeastExtent = 0.01f;

} // namespace

Bounds Collider3D::WorldBounds() const
{
    return LocalBounds().Transformed(GetTransform().LocalToWorld());
}

void Collider3D::OnEnable()
{
    physics3d::World::Get().Add(*this);
}

void Collider3D::OnDisable()
{
    physics3d::World::Get().Remove(*this);
}

physics3d::Shape BoxCollider3D::BuildShape(Vec3 scale) const
{
    // Bullet takes half sizes, and a mirrored scale must not make them negative. Size (2, 1, 0) at
    // scale (-1, 1, 1) gives (1, 0.5, 0.01).
    const Vec3 extents = glm::max(glm::abs(setup_.size * scale) / 2.0f, kLeastExtent);
    return {.native = std::make_unique<btBoxShape>(ToBullet(extents)), .center = setup_.center * scale};
}

physics3d::Shape SphereCollider3D::BuildShape(Vec3 scale) const
{
    const Vec3 radii = glm::abs(scale) * setup_.radius;
    return {.native = std::make_unique<btSphereShape>(std::max({radii.x, radii.y, radii.z, kLeastExtent})),
            .center = setup_.center * scale};
}

void MeshCollider3D::SetMesh(std::shared_ptr<const Mesh> mesh)
{
    mesh_ = std::move(mesh);
    // Done even for the same pointer, as the mesh behind it may have changed.
    InvalidateShape();
}

Bounds MeshCollider3D::LocalBounds() const
{
    return mesh_ ? mesh_->LocalBounds() : Bounds{};
}

physics3d::Shape MeshCollider3D::BuildShape(Vec3 scale) const
{
    // Leaves `native` null, so there is nothing to hit.
    if (!mesh_ || mesh_->TriangleCount() == 0)
        return {};
    return {.native = std::make_unique<physics3d::MeshShape>(*mesh_, scale)};
}

} // namespace platform
