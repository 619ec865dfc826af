#pragma once

#include "platform/math/Math.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>

namespace platform::physics3d {

/// A collider's geometry at its world scale. `native` is null when there is nothing to hit.
struct Shape {
    std::unique_ptr<btCollisionShape> native{};
    /// From the transform's origin, before rotation.
    Vec3 center{0};
};

inline btVector3 ToBullet(Vec3 v)
{
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation)
{
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q)
{
    return {q.w(), q.x(), q.y(), q.z()};
}

} // namespace platform::physics3d
