/*
 * Carries poses both ways between a transform and its Box2D body. ReadTransform turns an outside
 * change of the transform into a teleport, while EndStep and Show write the simulated pose back.
 * Both directions leave the pose and the transform's version in frame_ and transformVersion_, so
 * the proxy's own writes are not mistaken for outside moves. BeginStep has to run before the world
 * steps and EndStep after it, since travel and turn are measured from the start pose that
 * BeginStep stores.
 */
#include "platform/physics2d/internal/BodyProxy.h"

#include "platform/physics2d/internal/Fixtures.h"
#include "platform/scene/Transform.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

namespace platform::physics2d {
namespace {

// Box2D would turn a mass of zero into 1, so a very light body gets this instead.
constexpr float kLeastMass = 1e-4f;
/// Per unit of mass. It keeps a speck far from its body's origin within what Box2D accepts.
constexpr float kLeastInertia = 0.01f;

b2BodyType NativeType(BodyType2D type)
{
    switch (type) {
    case BodyType2D::Dynamic:
        return b2_dynamicBody;
    case BodyType2D::Kinematic:
        return b2_kinematicBody;
    case BodyType2D::Static:
        break;
    }
    return b2_staticBody;
}

} // namespace

Pose PoseOf(const Transform& transform)
{
    // The up axis tells the angle, as a model that turns to face left or right leaves it alone.
    const Vec2 up = Normalized(Vec2(transform.Up()));
    // The x axis is the up axis turned back by a quarter: up (-1, 0) gives (0, 1), an angle of 90
    // degrees. An up axis with no part in the plane counts as angle 0.
    return {Vec2(transform.Position()), up == Vec2(0) ? Vec2(1, 0) : Vec2(up.y, -up.x)};
}

BodyProxy::BodyProxy(Body2D& owner, b2World& world)
    : owner_(owner), frame_(PoseOf(owner.GetTransform())), transformVersion_(owner.GetTransform().WorldVersion())
{
    const Body2D::Setup& setup = owner.setup_;
    b2BodyDef definition;
    definition.type = NativeType(setup.type);
    definition.position = ToBox2D(frame_.position);
    definition.angle = frame_.Radians();
    definition.gravityScale = setup.gravityScale;
    definition.angularDamping = setup.angularDamping;
    definition.fixedRotation = setup.fixedRotation;
    native_ = world.CreateBody(&definition);
    ApplyMass();
}

void BodyProxy::ReadTransform()
{
    const Transform& transform = owner_.GetTransform();
    if (transform.WorldVersion() == transformVersion_)
        return;
    transformVersion_ = transform.WorldVersion();
    const Pose pose = PoseOf(transform);
    // A new version with the same plane pose, as after a change of depth alone, must neither wake
    // the body nor drop its travel.
    if (pose == frame_)
        return;
    frame_ = pose;
    // With travel and turn at zero Show does nothing, so a teleport is not blended with the step
    // before it.
    travel_ = Vec2(0);
    turn_ = 0;
    native_->SetTransform(ToBox2D(pose.position), pose.Radians());
    native_->SetAwake(true);
}

void BodyProxy::ApplyType()
{
    native_->SetType(NativeType(Type()));
    ApplyMass();
}

// At density 1 a fixture's mass is its area, so the sums give the centre and the mean squared
// distance from the body's origin. A 1 by 1 box centred at (2, 0) has inertia 4.17 per unit of
// mass. Box2D subtracts the squared distance to the centre, here 4, and needs a positive rest,
// hence the lower bound.
void BodyProxy::ApplyMass()
{
    if (Type() != BodyType2D::Dynamic)
        return;
    float area = 0;
    float inertia = 0;
    b2Vec2 moment = b2Vec2_zero;
    for (const b2Fixture* fixture = native_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData piece{};
        fixture->GetShape()->ComputeMass(&piece, 1);
        area += piece.mass;
        inertia += piece.I;
        moment += piece.mass * piece.center;
    }
    b2MassData data{std::max(owner_.Mass(), kLeastMass), b2Vec2_zero, 0};
    if (area > 0) {
        data.center = (1 / area) * moment;
        data.I = data.mass * std::max(inertia / area, data.center.LengthSquared() + kLeastInertia);
    }
    native_->SetMassData(&data);
}

void BodyProxy::BeginStep(float seconds)
{
    stepStart_ = FromBox2D(native_->GetPosition());
    stepStartAngle_ = native_->GetAngle();
    if (destination_) {
        // Covers the whole way in this one step: 0.3 in 0.02 seconds needs a speed of 15.
        native_->SetLinearVelocity(ToBox2D((*destination_ - stepStart_) / seconds));
    } else if (Type() == BodyType2D::Dynamic && native_->IsAwake()) {
        // Box2D's own damping is the same in every direction.
        const Vec2 kept = glm::max(1.0f - owner_.LinearDamping() * seconds, 0.0f);
        // Damping (5, 0) over 0.02 seconds keeps (0.9, 1). The lower bound of 0 stops strong
        // damping from reversing the motion.
        if (kept != Vec2(1))
            native_->SetLinearVelocity(ToBox2D(FromBox2D(native_->GetLinearVelocity()) * kept));
    }
}

void BodyProxy::EndStep()
{
    if (destination_) {
        // Box2D limits how far a step may go, and only a dynamic body has reason to stop short.
        if (Type() != BodyType2D::Dynamic)
            native_->SetTransform(ToBox2D(*destination_), native_->GetAngle());
        native_->SetLinearVelocity(b2Vec2_zero);
        destination_.reset();
    }
    travel_ = FromBox2D(native_->GetPosition()) - stepStart_;
    turn_ = native_->GetAngle() - stepStartAngle_;
    Show(1);
}

// Counts back from the body's present pose: at fraction 0.25 a travel of 0.4 is shown 0.3 short of
// its end.
void BodyProxy::Show(float fraction)
{
    if (travel_ == Vec2(0) && turn_ == 0)
        return;
    const float rest = 1 - fraction;
    WriteTransform(FromBox2D(native_->GetPosition()) - travel_ * rest, native_->GetAngle() - turn_ * rest);
}

void BodyProxy::WriteTransform(Vec2 position, float radians)
{
    Transform& transform = owner_.GetTransform();
    transform.SetPosition(Vec3(position, transform.Position().z));
    if (turn_ != 0) {
        // Turning by the difference keeps any rotation out of the plane. Box2D's angle may have
        // grown past a full turn while frame_ holds a wrapped one; whole turns in the difference
        // change nothing.
        const Quat turn = glm::angleAxis(radians - frame_.Radians(), kForward);
        transform.SetRotation(glm::normalize(turn * transform.Rotation()));
    }
    frame_ = PoseOf(transform);
    transformVersion_ = transform.WorldVersion();
}

} // namespace platform::physics2d
