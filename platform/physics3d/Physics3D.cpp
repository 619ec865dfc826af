/*
 * Answers ray and sphere queries by scanning the 3D colliders on the wanted layers, and passes
 * steps on to the world. A collider is refreshed just before it is tested, so a query does not
 * depend on a step having run. Rays meet boxes in a test of their own and other shapes through
 * Bullet.
 */
#include "platform/physics3d/Physics3D.h"

#include "platform/physics3d/internal/World.h"
#include "platform/scene/SceneObject.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace platform {

using physics3d::FromBullet;
using physics3d::ToBullet;
using physics3d::World;

namespace {

constexpr float kLongestRay = 1e4f;

template <class Visit>
void ForEachCandidate(LayerMask mask, Visit visit)
{
    for (const auto& proxy : World::Get().Colliders()) {
        if (!Layers::Contains(mask, proxy->Owner().GetObject().Layer()))
            continue;
        proxy->Refresh();
        // A collider without geometry, such as a mesh with no triangles, has no native body to
        // test.
        if (proxy->Native())
            visit(proxy->Owner(), *proxy->Native());
    }
}

/// Bullet's own ray test is iterative and wobbles on a large box, which would shake a camera dragged over one.
std::optional<Hit3D> RaycastBox(const Ray& ray, const btRigidBody& box)
{
    const btTransform& pose = box.getWorldTransform();
    const Vec3 extents =
        FromBullet(static_cast<const btBoxShape*>(box.getCollisionShape())->getHalfExtentsWithMargin());
    // In the box's own frame its faces lie square to the axes. The pose only turns and shifts, so
    // lengths along the ray stay world distances.
    const Vec3 origin = FromBullet(pose.invXform(ToBullet(ray.origin)));
    const Vec3 direction = FromBullet(ToBullet(ray.direction) * pose.getBasis());

    float entry = -kLongestRay;
    float exit = kLongestRay;
    Vec3 normal(0);
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of faces, the ray is either between them all the way or never.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > extents[axis])
                return std::nullopt;
            continue;
        }
        // The near face is the one turned against the ray. From x = -5 along +x, a box of half
        // size 1 is entered at 4 and left at 6, with normal (-1, 0, 0). The box is entered at the
        // latest entry of the three axes and left at the earliest exit.
        const float side = Sign(direction[axis]);
        if (const float near = (-side * extents[axis] - origin[axis]) / direction[axis]; near > entry) {
            entry = near;
            normal = Vec3(0);
            normal[axis] = -side;
        }
        exit = std::min(exit, (side * extents[axis] - origin[axis]) / direction[axis]);
    }
    // A negative entry means that the ray starts inside the box or has it behind. Entry after exit
    // means that it leaves one pair of faces before it gets between another.
    if (entry < 0 || entry > exit)
        return std::nullopt;
    // The hit may lie beyond the asked distance; `Raycast` drops it then and otherwise fills in
    // the collider.
    return Hit3D{nullptr, ray.PointAt(entry), FromBullet(pose.getBasis() * ToBullet(normal)), entry};
}

std::optional<Hit3D> RaycastBody(const Ray& ray, float distance, btRigidBody& body)
{
    if (body.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE)
        return RaycastBox(ray, body);
    const btTransform from = ToBullet(ray.origin, Quat());
    const btTransform to = ToBullet(ray.PointAt(distance), Quat());
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &body, body.getCollisionShape(), body.getWorldTransform(), result);
    if (!result.hasHit())
        return std::nullopt;
    return Hit3D{nullptr, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                 result.m_closestHitFraction * distance};
}

struct OverlapResult : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override
    {
        // Bullet may also report points that are still a little apart, with a positive distance.
        overlaps = overlaps || point.getDistance() <= 0;
        return 0;
    }

    bool overlaps = false;
};

} // namespace

std::optional<Hit3D> Physics3D::Raycast(const Ray& ray, float distance, LayerMask mask)
{
    // With a unit direction, distances along the ray are in world units whatever length the caller
    // gave.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    distance = std::min(distance, kLongestRay);
    // Written as a negation so that a NaN distance is turned away too.
    if (unit.direction == Vec3(0) || !(distance > 0))
        return std::nullopt;
    std::optional<Hit3D> nearest;
    ForEachCandidate(mask, [&](Collider3D& collider, btRigidBody& body) {
        const std::optional<Hit3D> hit = RaycastBody(unit, distance, body);
        // Until something is hit the limit is the ray's own length. Of two equally near hits the
        // later collider wins.
        if (hit && hit->distance <= (nearest ? nearest->distance : distance)) {
            nearest = hit;
            nearest->collider = &collider;
        }
    });
    return nearest;
}

std::vector<Collider3D*> Physics3D::OverlapSphere(Vec3 center, float radius, LayerMask mask)
{
    btSphereShape shape(radius);
    // This object is never added to the world; it exists for the pair tests alone.
    btCollisionObject sphere;
    sphere.setCollisionShape(&shape);
    sphere.setWorldTransform(ToBullet(center, Quat()));

    std::vector<Collider3D*> colliders;
    ForEachCandidate(mask, [&](Collider3D& collider, btRigidBody& body) {
        OverlapResult result;
        World::Get().Native().contactPairTest(&sphere, &body, result);
        if (result.overlaps)
            colliders.push_back(&collider);
    });
    return colliders;
}

void Physics3D::Step(float seconds)
{
    World::Get().Step(seconds);
}

} // namespace platform
