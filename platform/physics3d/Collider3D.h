#pragma once

#include "platform/math/Geometry.h"
#include "platform/scene/Component.h"

#include <memory>

namespace platform {

class Mesh;

namespace physics3d {
class ColliderProxy;
struct Shape;
} // namespace physics3d

/// A shape in space that follows its transform, scale included. It is static unless its object has a `Body3D`, and
/// costs nothing until a query or a loose body needs it.
class Collider3D : public Component {
public:
    /// The world's axis-aligned box around the shape.
    Bounds WorldBounds() const;
    /// A trigger answers queries but stops no body.
    bool IsTrigger() const { return isTrigger_; }

protected:
    explicit Collider3D(bool isTrigger = false) : isTrigger_(isTrigger) {}

    void InvalidateShape() { isShapeStale_ = true; }

private:
    friend class physics3d::ColliderProxy;

    virtual Bounds LocalBounds() const = 0;
    virtual physics3d::Shape BuildShape(Vec3 scale) const = 0;

    void OnEnable() final;
    void OnDisable() final;

    bool isTrigger_;
    bool isShapeStale_ = true;
};

class BoxCollider3D final : public Collider3D {
public:
    struct Setup {
        Vec3 size{1};
        Vec3 center{0};
        bool isTrigger = false;
    };

    explicit BoxCollider3D(Setup setup) : Collider3D(setup.isTrigger), setup_(setup) {}

    Vec3 Size() const { return setup_.size; }
    Vec3 Center() const { return setup_.center; }

private:
    Bounds LocalBounds() const override { return Bounds::FromCenter(setup_.center, setup_.size); }
    physics3d::Shape BuildShape(Vec3 scale) const override;

    Setup setup_;
};

/// A sphere. It takes the largest of its transform's scales.
class SphereCollider3D final : public Collider3D {
public:
    struct Setup {
        float radius = 0.5f;
        Vec3 center{0};
    };

    explicit SphereCollider3D(Setup setup) : setup_(setup) {}

private:
    Bounds LocalBounds() const override { return Bounds::FromCenter(setup_.center, Vec3(2 * setup_.radius)); }
    physics3d::Shape BuildShape(Vec3 scale) const override;

    Setup setup_;
};

/// The triangles of a mesh, solid from both sides and always static.
class MeshCollider3D final : public Collider3D {
public:
    /// Call it again after editing the mesh in place.
    void SetMesh(std::shared_ptr<const Mesh> mesh);

private:
    Bounds LocalBounds() const override;
    physics3d::Shape BuildShape(Vec3 scale) const override;

    std::shared_ptr<const Mesh> mesh_;
};

} // namespace platform
