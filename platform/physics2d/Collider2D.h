#pragma once

#include "platform/math/Geometry.h"
#include "platform/scene/Component.h"

#include <span>
#include <vector>

namespace platform {

class Body2D;

namespace physics2d {
class ColliderProxy;
class Shape;
class World;
struct Placement;
} // namespace physics2d

/// How a surface grips and bounces. A contact takes the geometric mean of the frictions and the greater bounciness.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0;

    bool operator==(const PhysicsMaterial2D&) const = default;
};

/// A shape in the xy plane that follows its transform, scale included. It belongs to the nearest `Body2D` on its
/// object or above, and is static without one. `SetEnabled` takes it out of contacts and queries at once.
class Collider2D : public Component {
public:
    /// A trigger reports overlaps and stops nothing.
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);
    const PhysicsMaterial2D& Material() const { return material_; }
    /// Applies to contacts already made too.
    void SetMaterial(const PhysicsMaterial2D& material);
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    /// One that rests on nothing is pushed aside and down by what it meets, never up, and is never pushed out of an
    /// area, so that it never holds its body up: a thing held out at arm's length.
    bool RestsOnNothing() const { return restsOnNothing_; }
    void SetRestsOnNothing(bool restsOnNothing) { restsOnNothing_ = restsOnNothing; }

    /// The body this collider belongs to, or null.
    Body2D* AttachedBody() const;
    /// Of zero size while the collider is off or empty.
    Rect WorldBounds() const;

protected:
    template <class Setup>
    explicit Collider2D(const Setup& setup)
        : offset_(setup.offset), isTrigger_(setup.isTrigger), material_(setup.material)
    {}

    void InvalidateShape();

private:
    friend class physics2d::ColliderProxy;
    friend class physics2d::World;

    virtual void BuildShape(const physics2d::Placement& placement, physics2d::Shape& shape) const = 0;

    void OnEnable() final;
    void OnDisable() final;
    void OnParentChanged() final;

    Vec2 offset_;
    bool isTrigger_;
    bool restsOnNothing_ = false;
    PhysicsMaterial2D material_;
    /// Owned by the world, and set exactly while this collider is in it.
    physics2d::ColliderProxy* proxy_ = nullptr;
};

/// A circle. It takes the larger of its transform's x and y scales.
class CircleCollider2D final : public Collider2D {
public:
    struct Setup {
        float radius = 0.5f;
        Vec2 offset{0};
        bool isTrigger = false;
        PhysicsMaterial2D material{};
    };

    explicit CircleCollider2D(const Setup& setup) : Collider2D(setup), radius_(setup.radius) {}

    float Radius() const { return radius_; }

private:
    void BuildShape(const physics2d::Placement& placement, physics2d::Shape& shape) const override;

    float radius_;
};

/// A rectangle centred on its offset.
class BoxCollider2D final : public Collider2D {
public:
    struct Setup {
        Vec2 size{1};
        Vec2 offset{0};
        bool isTrigger = false;
        PhysicsMaterial2D material{};
    };

    explicit BoxCollider2D(const Setup& setup) : Collider2D(setup), size_(setup.size) {}

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);

private:
    void BuildShape(const physics2d::Placement& placement, physics2d::Shape& shape) const override;

    Vec2 size_;
};

/// A capsule that fills `size`, with the round ends on the longer axis.
class CapsuleCollider2D final : public Collider2D {
public:
    struct Setup {
        Vec2 size{1, 2};
        Vec2 offset{0};
        bool isTrigger = false;
        PhysicsMaterial2D material{};
    };

    explicit CapsuleCollider2D(const Setup& setup) : Collider2D(setup), size_(setup.size) {}

    Vec2 Size() const { return size_; }

private:
    void BuildShape(const physics2d::Placement& placement, physics2d::Shape& shape) const override;

    Vec2 size_;
};

/// The filled even-odd area of any number of closed paths, in any order and winding, concave or not. Rewriting the
/// paths every frame is cheap and disturbs no contact away from what changed.
class PolygonCollider2D final : public Collider2D {
public:
    struct Setup {
        std::vector<std::vector<Vec2>> paths{};
        Vec2 offset{0};
        bool isTrigger = false;
        PhysicsMaterial2D material{};
    };

    explicit PolygonCollider2D(Setup setup) : Collider2D(setup), paths_(std::move(setup.paths)) {}

    int PathCount() const { return static_cast<int>(paths_.size()); }
    /// New paths are empty.
    void SetPathCount(int count);
    /// The points as they were given, in local space.
    const std::vector<Vec2>& Path(int index) const { return paths_.at(index); }
    void SetPath(int index, std::span<const Vec2> points);

private:
    void BuildShape(const physics2d::Placement& placement, physics2d::Shape& shape) const override;

    std::vector<std::vector<Vec2>> paths_;
};

} // namespace platform
