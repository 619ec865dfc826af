/*
 * Keeps the velocity and spin of a loose piece, while its position lives in the transform alone.
 * The piece is in the 3D world only while enabled, and disabling it drops its motion.
 */
#include "platform/physics3d/Body3D.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics3d/Physics3D.h"
#include "platform/physics3d/internal/World.h"
#include "platform/scene/Transform.h"

namespace platform {
namespace {

/// Radians a second for each unit of speed that a blast gives.
constexpr float kSpinPerSpeed = 0.8f;

} // namespace

Vec3 Body3D::Position() const
{
    return GetTransform().Position();
}

void Body3D::SetPosition(Vec3 position)
{
    GetTransform().SetPosition(position);
}

void Body3D::AddExplosionForce(float force, Vec3 origin, float radius)
{
    if (IsKinematic())
        return;
    const Vec3 away = Position() - origin;
    // Fades in a straight line: at distance 1 of radius 4 the strength is 0.75. Without a positive
    // radius the blast is at full strength everywhere.
    const float strength = radius > 0 ? Clamp01(1 - glm::length(away) / radius) : 1;
    const float speed = force * strength * Time::FixedDeltaTime() / setup_.mass;
    const Vec3 direction = Normalized(away);
    // At the very centre there is no direction away, so the piece goes straight up.
    velocity_ += (direction == Vec3(0) ? kUp : direction) * speed;

    static RandomGenerator tumble;
    spin_ += tumble.OnUnitSphere() * speed * kSpinPerSpeed;
}

void Body3D::Accelerate(float seconds)
{
    velocity_.y += Physics3D::kGravity * setup_.gravityScale * seconds;
    if (IsDepthFrozen())
        velocity_.z = 0;
}

void Body3D::OnEnable()
{
    physics3d::World::Get().Add(*this);
}

void Body3D::OnDisable()
{
    physics3d::World::Get().Remove(*this);
    velocity_ = Vec3(0);
    spin_ = Vec3(0);
}

} // namespace platform
