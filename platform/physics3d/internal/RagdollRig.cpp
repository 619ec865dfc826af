/*
 * Builds one capsule body per limb, joins it to the body of its nearest listed ancestor, and later
 * poses bones from the bodies. The constructor makes all the bodies before it sets any of them
 * moving, because the kick depends on the range of their heights. Parts keep the order of the
 * limbs, so that an index means the same in both.
 */
#include "platform/physics3d/internal/RagdollRig.h"

#include "platform/physics3d/Physics3D.h"
#include "platform/physics3d/internal/World.h"
#include "platform/scene/Transform.h"

#include <glm/gtx/quaternion.hpp>

namespace platform::physics3d {
namespace {

constexpr float kFriction = 0.9f;
constexpr float kLinearDamping = 0.05f;
constexpr float kAngularDamping = 0.85f;
constexpr float kTwistDegrees = 20;
/// Limbs above this share of the model's height get the whole kick; the feet get none, so that it topples.
constexpr float kKickHeight = 0.8f;

/// The index of the nearest limb above limb `index` in the hierarchy.
std::optional<size_t> ParentOf(const std::vector<Ragdoll::Limb>& limbs, size_t index)
{
    // The walk goes upwards from the bone, so the first match is the nearest. Looking below
    // `index` is enough because parents are listed before their children.
    for (const Transform* node = limbs[index].bone->Parent(); node; node = node->Parent())
        for (size_t i = 0; i < index; ++i)
            if (limbs[i].bone == node)
                return i;
    return std::nullopt;
}

} // namespace

RagdollRig::RagdollRig(const Ragdoll::Setup& setup, Vec3 kick)
{
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (const Ragdoll::Limb& limb : setup.limbs) {
        const float height = parts_.emplace_back(MakePart(limb)).body->getCenterOfMassPosition().y();
        lowest = std::min(lowest, height);
        highest = std::max(highest, height);
    }

    btDynamicsWorld& world = World::Get().Native();
    for (size_t i = 0; i < parts_.size(); ++i) {
        btRigidBody& body = *parts_[i].body;
        AddLooseBody(world, body);
        // Adding a body gives it the world's gravity, which is zero here, so its own must be set
        // afterwards.
        body.setGravity({0, Physics3D::kGravity * setup.gravityScale, 0});
        const float height = InverseLerp(lowest, highest, body.getCenterOfMassPosition().y());
        // With centres from 0 to 2 high, one at 1 gets 0.5 / 0.8 = 0.625 of the kick, and those
        // from 1.6 up get all of it.
        body.setLinearVelocity(ToBullet(kick * Clamp01(height / kKickHeight)));

        if (const std::optional<size_t> parent = ParentOf(setup.limbs, i)) {
            Join(parts_[*parent], parts_[i], setup.limbs[i].swing);
            world.addConstraint(parts_[i].joint.get());
        }
    }
}

RagdollRig::~RagdollRig()
{
    // Joints refer to their two bodies, so they leave the world first.
    btDynamicsWorld& world = World::Get().Native();
    for (const Part& part : parts_)
        if (part.joint)
            world.removeConstraint(part.joint.get());
    for (const Part& part : parts_)
        world.removeRigidBody(part.body.get());
}

RagdollRig::Part RagdollRig::MakePart(const Ragdoll::Limb& limb)
{
    const Vec3 root = limb.bone->Position();
    const Vec3 span = limb.bone->TransformPoint(limb.tip) - root;
    const Vec3 axis = Normalized(span);
    const float radius = std::max(limb.radius * std::abs(limb.bone->LossyScale().x), 0.01f);

    // Bullet twists a joint about x, so the capsule lies along x too.
    Part part;
    // Bullet's capsule height leaves out the round ends: a span of 0.5 with radius 0.1 needs 0.3.
    // A span shorter than both ends together makes a ball.
    part.shape = std::make_unique<btCapsuleShapeX>(radius, std::max(glm::length(span) - 2 * radius, 0.0f));
    btRigidBody::btRigidBodyConstructionInfo info(limb.mass, nullptr, part.shape.get());
    part.shape->calculateLocalInertia(limb.mass, info.m_localInertia);
    info.m_startWorldTransform = ToBullet(root + span / 2.0f, axis == Vec3(0) ? Quat() : glm::rotation(kRight, axis));
    info.m_friction = kFriction;
    info.m_linearDamping = kLinearDamping;
    info.m_angularDamping = kAngularDamping;
    part.body = std::make_unique<btRigidBody>(info);
    part.bone = info.m_startWorldTransform.inverseTimes(ToBullet(root, limb.bone->Rotation()));
    return part;
}

void RagdollRig::Join(const Part& parent, Part& child, float swing)
{
    const btTransform inChild(btQuaternion::getIdentity(), child.bone.getOrigin());
    // Both frames describe one place in the world, the child bone's origin, so the joint starts
    // unbent in the pose at death.
    const btTransform inParent =
        parent.body->getWorldTransform().inverseTimes(child.body->getWorldTransform() * inChild);
    child.joint = std::make_unique<btConeTwistConstraint>(*parent.body, *child.body, inParent, inChild);
    child.joint->setLimit(swing * kDegToRad, swing * kDegToRad, kTwistDegrees * kDegToRad);
}

void RagdollRig::Pose(size_t index, Transform& bone) const
{
    const Part& part = parts_.at(index);
    const btTransform pose = part.body->getWorldTransform() * part.bone;
    bone.SetRotation(FromBullet(pose.getRotation()));
    // Jointed bones keep their local offset, so small gaps that the solver leaves do not stretch
    // the model.
    if (!part.joint)
        bone.SetPosition(FromBullet(pose.getOrigin()));
}

} // namespace platform::physics3d
