/*
 * Mirrors a collider, and the loose body beside it, as one Bullet body. Refresh compares the
 * current state with what was last built and rebuilds or moves the native body; BeginStep then
 * lends it the loose body's velocities, and EndStep brings back velocities and pose. Both later
 * calls use the loose body that Refresh found, so Refresh comes first in a step.
 */
#include "platform/physics3d/internal/ColliderProxy.h"

#include "platform/scene/SceneObject.h"

#include <BulletDynamics/Dynamics/btDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace platform::physics3d {
namespace {

constexpr float kScaleTolerance = 1e-3f;
constexpr float kFriction = 0.8f;
constexpr float kBounciness = 0.45f;
constexpr float kLeastMass = 1e-3f;

} // namespace

void AddLooseBody(btDynamicsWorld& world, btRigidBody& body)
{
    // The ground's walls are bare triangles, which a fast piece would otherwise step across.
    btVector3 min;
    btVector3 max;
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    const float halfThickness = size[size.minAxis()] / 2;
    // Continuous detection sets in once a step moves the body by more than half its thinnest
    // extent: an extent of 0.2 gives a threshold of 0.1 and a swept sphere of radius 0.05.
    body.setCcdMotionThreshold(halfThickness);
    body.setCcdSweptSphereRadius(halfThickness / 2);

    body.setActivationState(DISABLE_DEACTIVATION);
    // Bullet pairs two bodies when each one's mask admits the other's group, so debris meets
    // static bodies but not other debris.
    world.addRigidBody(&body, btBroadphaseProxy::DebrisFilter, btBroadphaseProxy::StaticFilter);
}

ColliderProxy::ColliderProxy(Collider3D& owner, btDynamicsWorld& world) : owner_(owner), world_(world)
{
    owner.InvalidateShape();
}

ColliderProxy::~ColliderProxy()
{
    RemoveNative();
}

Body3D* ColliderProxy::FindLooseBody() const
{
    if (dynamic_cast<const MeshCollider3D*>(&owner_))
        return nullptr;
    Body3D* body = owner_.GetObject().Get<Body3D>();
    return body && body->IsActiveAndEnabled() && !body->IsKinematic() ? body : nullptr;
}

void ColliderProxy::Refresh()
{
    const Transform& transform = owner_.GetTransform();
    Body3D* body = FindLooseBody();
    const bool wasLoose = native_ && !native_->isStaticObject();
    const bool isStale = owner_.isShapeStale_ || wasLoose != (body != nullptr);
    looseBody_ = body;
    if (!isStale && transform.WorldVersion() == transformVersion_)
        return;
    transformVersion_ = transform.WorldVersion();

    if (isStale || glm::distance(transform.LossyScale(), scale_) > kScaleTolerance)
        Rebuild();
    if (!native_)
        return;
    native_->setCenterOfMassTransform(
        ToBullet(transform.Position() + transform.Rotation() * shape_.center, transform.Rotation()));
    // World turns off the automatic update of static bounds, so without this a moved static body
    // would still be looked for in its old place.
    world_.updateSingleAabb(native_.get());
}

void ColliderProxy::Rebuild()
{
    // The old body points at the old shape, so it has to go before `shape_` is replaced.
    RemoveNative();
    owner_.isShapeStale_ = false;
    scale_ = owner_.GetTransform().LossyScale();
    shape_ = owner_.BuildShape(scale_);
    if (!shape_.native)
        return;

    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape_.native.get());
    info.m_friction = kFriction;
    info.m_restitution = kBounciness;
    if (looseBody_) {
        // Bullet treats zero mass as static. Refresh would then find the body not loose and
        // rebuild it every time.
        info.m_mass = std::max(looseBody_->setup_.mass, kLeastMass);
        shape_.native->calculateLocalInertia(info.m_mass, info.m_localInertia);
    }
    native_ = std::make_unique<btRigidBody>(info);
    if (owner_.IsTrigger())
        native_->setCollisionFlags(native_->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (looseBody_)
        AddLooseBody(world_, *native_);
    else
        world_.addRigidBody(native_.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DebrisFilter);
}

void ColliderProxy::RemoveNative()
{
    if (native_)
        world_.removeRigidBody(native_.get());
    native_.reset();
}

void ColliderProxy::BeginStep()
{
    if (!looseBody_)
        return;
    native_->setLinearFactor({1, 1, looseBody_->IsDepthFrozen() ? 0.0f : 1.0f});
    native_->setLinearVelocity(ToBullet(looseBody_->velocity_));
    native_->setAngularVelocity(ToBullet(looseBody_->spin_));
}

void ColliderProxy::EndStep()
{
    if (!looseBody_)
        return;
    looseBody_->velocity_ = FromBullet(native_->getLinearVelocity());
    looseBody_->spin_ = FromBullet(native_->getAngularVelocity());

    Transform& transform = owner_.GetTransform();
    const Quat rotation = FromBullet(native_->getOrientation());
    transform.SetRotation(rotation);
    // Undoes the offset that Refresh adds, as the body's origin is the shape's centre.
    transform.SetPosition(FromBullet(native_->getCenterOfMassPosition()) - rotation * shape_.center);
    // Keeps the next Refresh from taking this move for one made elsewhere.
    transformVersion_ = transform.WorldVersion();
}

} // namespace platform::physics3d
