#pragma once

#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/internal/BodyProxy.h"
#include "platform/physics2d/internal/Fixtures.h"

namespace platform::physics2d {

/// An enabled `Collider2D` in the world. Its shape answers queries and triggers; only a solid collider has Box2D
/// fixtures. Both are brought up to date lazily, the shape when asked and the fixtures before a step.
class ColliderProxy {
public:
    ColliderProxy(Collider2D& owner, b2World& world) : owner_(owner), world_(world) {}
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;

    static ColliderProxy& Of(b2Fixture& fixture);

    Collider2D& Owner() const { return owner_; }
    /// As of the last refresh. Null for a static collider.
    BodyProxy* Body() const { return body_; }
    BodyType2D Type() const { return body_ ? body_->Type() : BodyType2D::Static; }
    Vec2 Travel() const { return body_ ? body_->Travel() : Vec2(0); }
    const Extent& Bounds() const { return bounds_; }

    void InvalidateShape() { isShapeStale_ = true; }
    void InvalidateBody() { isBodyStale_ = true; }
    void InvalidateFixtures() { areFixturesStale_ = true; }
    void ApplyMaterial();

    /// Catches up with the hierarchy, the transform and the owner's settings.
    void RefreshShape();
    void RefreshFixtures();
    /// Gives up everything this holds in the Box2D world.
    void Detach();

    bool Touches(const Convex& shape, float margin = 0) const;
    bool Touches(const ColliderProxy& other, float margin = 0) const;
    /// Where `moving` meets this collider.
    std::optional<Impact> Sweep(const Convex& moving, Vec2 direction, float distance) const;
    std::optional<Impact> Sweep(const ColliderProxy& moving, Vec2 direction, float distance) const;

    bool IsArea() const { return shape_.IsArea(); }
    /// A point well inside the collider, unless it is empty.
    std::optional<Vec2> Core() const;
    /// The shortest way out of this area for a point inside it.
    std::optional<Vec2> WayOut(Vec2 point) const;

private:
    void RefreshBody();
    void RemoveFixtures();
    b2Body& Carrier();
    void WakeBodiesNear(const Extent& extent);

    Collider2D& owner_;
    b2World& world_;
    BodyProxy* body_ = nullptr;
    /// Carries the fixtures of a collider that has no body.
    b2Body* anchor_ = nullptr;
    Pose frame_;
    Placement placement_;
    Shape shape_;
    Extent bounds_;
    Fixtures fixtures_;
    /// Where the fixtures were last put, and on which layer.
    Pose fixturesFrame_;
    Extent fixturesBounds_;
    int fixturesLayer_ = 0;
    std::uint32_t transformVersion_ = 0;
    bool isBodyStale_ = true;
    bool isShapeStale_ = true;
    bool areFixturesStale_ = true;
};

} // namespace platform::physics2d
