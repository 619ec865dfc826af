/*
 * Passes a body's settings and motion on to its proxy in the physics world, which holds the Box2D
 * body. While there is no proxy, the type, gravity scale and position can still be set, but
 * velocities read as zero and pushes are dropped.
 */
#include "platform/physics2d/Body2D.h"

#include "platform/physics2d/internal/World.h"
#include "platform/scene/Transform.h"

namespace platform {

using physics2d::FromBox2D;
using physics2d::ToBox2D;
using physics2d::World;

void Body2D::SetType(BodyType2D type)
{
    // The type is stored even without a proxy; setting the same type again leaves the world alone.
    if (std::exchange(setup_.type, type) != type && proxy_)
        World::Get().ChangeType(*proxy_);
}

void Body2D::SetGravityScale(float scale)
{
    setup_.gravityScale = scale;
    if (proxy_) {
        proxy_->Native().SetGravityScale(scale);
        // Box2D skips sleeping bodies, so one at rest would otherwise ignore its new gravity.
        proxy_->Native().SetAwake(true);
    }
}

Vec2 Body2D::Position() const
{
    return Vec2(GetTransform().Position());
}

void Body2D::MovePosition(Vec2 position)
{
    if (proxy_)
        proxy_->MoveTo(position);
    else
        GetTransform().SetPosition(Vec3(position, GetTransform().Position().z));
}

Vec2 Body2D::Velocity() const
{
    return proxy_ ? FromBox2D(proxy_->Native().GetLinearVelocity()) : Vec2(0);
}

void Body2D::SetVelocity(Vec2 velocity)
{
    if (proxy_)
        proxy_->Native().SetLinearVelocity(ToBox2D(velocity));
}

float Body2D::AngularVelocity() const
{
    return proxy_ ? proxy_->Native().GetAngularVelocity() * kRadToDeg : 0;
}

void Body2D::SetAngularVelocity(float degreesPerSecond)
{
    // Fixed rotation in Box2D only resists torques; a velocity set directly would still turn the
    // body.
    if (proxy_ && !setup_.fixedRotation)
        proxy_->Native().SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Body2D::AddForce(Vec2 force)
{
    if (proxy_)
        proxy_->Native().ApplyForceToCenter(ToBox2D(force), true);
}

void Body2D::AddImpulse(Vec2 impulse)
{
    if (proxy_)
        proxy_->Native().ApplyLinearImpulseToCenter(ToBox2D(impulse), true);
}

void Body2D::OnEnable()
{
    World::Get().Add(*this);
}

void Body2D::OnDisable()
{
    World::Get().Remove(*this);
}

} // namespace platform
