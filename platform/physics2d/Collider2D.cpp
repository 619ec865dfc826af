/*
 * Keeps each collider's settings and tells its proxy what a change has made stale: the shape, the
 * fixtures, the material or the body. Shapes are rebuilt later, when `RefreshShape` needs them,
 * through the `BuildShape` of the concrete class.
 */
#include "platform/physics2d/Collider2D.h"

#include "platform/physics2d/internal/World.h"
#include "platform/scene/SceneObject.h"

namespace platform {

using physics2d::Convex;
using physics2d::Placement;
using physics2d::Pose;
using physics2d::Shape;
using physics2d::World;

void Collider2D::SetTrigger(bool isTrigger)
{
    if (std::exchange(isTrigger_, isTrigger) != isTrigger && proxy_)
        proxy_->InvalidateFixtures();
}

void Collider2D::SetMaterial(const PhysicsMaterial2D& material)
{
    if (std::exchange(material_, material) != material && proxy_)
        proxy_->ApplyMaterial();
}

void Collider2D::SetOffset(Vec2 offset)
{
    offset_ = offset;
    InvalidateShape();
}

Body2D* Collider2D::AttachedBody() const
{
    // A body without a proxy is passed over, so a collider below an inactive body belongs to the
    // next active one further up.
    for (const Transform* node = &GetTransform(); node; node = node->Parent())
        if (Body2D* body = node->GetObject().Get<Body2D>(); body && World::ProxyOf(*body))
            return body;
    return nullptr;
}

Rect Collider2D::WorldBounds() const
{
    // Changes only mark the shape as stale, so the bounds may be old until this call.
    if (proxy_)
        proxy_->RefreshShape();
    if (!proxy_ || proxy_->Bounds().IsEmpty())
        return Rect::FromCenter(Vec2(GetTransform().Position()), Vec2(0));
    return Rect::FromMinMax(proxy_->Bounds().min, proxy_->Bounds().max);
}

void Collider2D::InvalidateShape()
{
    if (proxy_)
        proxy_->InvalidateShape();
}

void Collider2D::OnEnable()
{
    World::Get().Add(*this);
}

void Collider2D::OnDisable()
{
    World::Get().Remove(*this);
}

void Collider2D::OnParentChanged()
{
    if (proxy_)
        proxy_->InvalidateBody();
}

void CircleCollider2D::BuildShape(const Placement& placement, Shape& shape) const
{
    // A radius of 0.5 under the scale (2, 3) becomes 1.5.
    shape.SetConvex(Convex::Circle(placement.origin, radius_ * std::max(placement.scale.x, placement.scale.y)));
}

void BoxCollider2D::SetSize(Vec2 size)
{
    size_ = size;
    InvalidateShape();
}

void BoxCollider2D::BuildShape(const Placement& placement, Shape& shape) const
{
    Convex box = Convex::Box({}, size_);
    for (Vec2& corner : box.corners)
        corner = placement.Apply(corner);
    shape.SetConvex(box);
}

void CapsuleCollider2D::BuildShape(const Placement& placement, Shape& shape) const
{
    const Vec2 up = Normalized(placement.linear[1]);
    // The x axis is the y axis turned a quarter clockwise: up (0, 1) gives (1, 0). A y axis scaled
    // to nothing has no direction, and the capsule then stays unrotated.
    const Pose pose{placement.origin, up == Vec2(0) ? Vec2(1, 0) : Vec2(up.y, -up.x)};
    shape.SetConvex(Convex::Capsule(pose, size_ * placement.scale));
}

void PolygonCollider2D::SetPathCount(int count)
{
    paths_.resize(std::max(count, 0));
    InvalidateShape();
}

void PolygonCollider2D::SetPath(int index, std::span<const Vec2> points)
{
    // `points` may be the start of this very path, which `assign` must not read from; cutting the
    // path to length is then enough. An index out of range throws.
    if (std::vector<Vec2>& path = paths_.at(index); path.data() != points.data())
        path.assign(points.begin(), points.end());
    else
        path.resize(points.size());
    InvalidateShape();
}

void PolygonCollider2D::BuildShape(const Placement& placement, Shape& shape) const
{
    shape.SetPaths(paths_, placement.linear, placement.origin);
}

} // namespace platform
