/*
 * Mixes a simulated pose into bones that an animation drives. Each late update takes in what the
 * animation wrote, shows the pose of the muscles or the rig, blends the two by the mapping weight
 * and remembers the result, to tell fresh animation from its own output. In between, fixed updates
 * turn the muscles towards the animated rotations. Muscle i belongs to limb i, an order that the
 * rig shares.
 */
#include "platform/physics3d/Ragdoll.h"

#include "platform/core/Time.h"
#include "platform/physics3d/internal/RagdollRig.h"
#include "platform/scene/Transform.h"

namespace platform {
namespace {

// A muscle is a spring, a little short of critically damped so that blows follow through.
constexpr float kMuscleFrequency = 38;
constexpr float kMuscleDamping = 0.55f;

/// The shortest turn from one rotation to another, as an axis times radians.
Vec3 TurnBetween(Quat from, Quat to)
{
    Quat turn = to * glm::conjugate(from);
    // A quaternion and its negative are the same rotation. The one with w at or above 0 turns by
    // at most half a circle, so 270 degrees one way become 90 the other.
    if (turn.w < 0)
        turn = -turn;
    const Vec3 axis(turn.x, turn.y, turn.z);
    return Normalized(axis) * 2.0f * std::atan2(glm::length(axis), turn.w);
}

} // namespace

Ragdoll::Ragdoll(Setup setup) : setup_(std::move(setup)) {}

Ragdoll::~Ragdoll() = default;

void Ragdoll::SetMappingWeight(float weight)
{
    mappingWeight_ = Clamp01(weight);
    if (mappingWeight_ == 0)
        Disengage();
}

void Ragdoll::SetState(State state)
{
    state_ = state;
    if (state == State::Alive)
        rig_.reset();
}

Ragdoll::BonePose Ragdoll::PoseOf(const Transform& bone)
{
    return {bone.LocalPosition(), bone.LocalRotation()};
}

void Ragdoll::Show(Transform& bone, const BonePose& pose)
{
    bone.SetLocalPosition(pose.position);
    bone.SetLocalRotation(pose.rotation);
}

void Ragdoll::Engage()
{
    // Limbs whose bones are gone must leave first, or the indices of muscles and limbs would part.
    std::erase_if(setup_.limbs, [](const Limb& limb) { return !limb.bone; });
    muscles_.clear();
    for (const Limb& limb : setup_.limbs) {
        const BonePose pose = PoseOf(*limb.bone);
        muscles_.push_back({.animated = pose, .shown = pose, .rotation = pose.rotation});
    }
}

void Ragdoll::Disengage()
{
    for (size_t i = 0; i < muscles_.size(); ++i)
        if (Transform* bone = setup_.limbs[i].bone; bone && PoseOf(*bone) == muscles_[i].shown)
            Show(*bone, muscles_[i].animated);
    muscles_.clear();
    rig_.reset();
}

void Ragdoll::OnDisable()
{
    Disengage();
}

// While it lives the double touches nothing, so its muscles need no Bullet bodies; those are made at death.
void Ragdoll::OnFixedUpdate()
{
    const float seconds = Time::FixedDeltaTime();
    for (Muscle& muscle : muscles_) {
        const Vec3 pull = TurnBetween(muscle.rotation, muscle.animated.rotation) * kMuscleFrequency;
        // With frequency f and damping d the acceleration is f² × error − 2df × spin. The spin
        // changes before the rotation uses it, which keeps the spring steadier than the reverse
        // order.
        muscle.spin += (pull - muscle.spin * 2.0f * kMuscleDamping) * kMuscleFrequency * seconds;
        const Quat turn = glm::angleAxis(glm::length(muscle.spin) * seconds, Normalized(muscle.spin));
        muscle.rotation = glm::normalize(turn * muscle.rotation);
    }
}

void Ragdoll::OnLateUpdate()
{
    if (mappingWeight_ == 0)
        return;
    // One lost bone starts everything anew: the other bones get their animated poses back, and
    // Engage then drops the limb.
    if (std::ranges::any_of(setup_.limbs, [](const Limb& limb) { return !limb.bone; }))
        Disengage();
    if (muscles_.empty())
        Engage();

    for (size_t i = 0; i < muscles_.size(); ++i) {
        Transform& bone = *setup_.limbs[i].bone;
        Muscle& muscle = muscles_[i];
        if (PoseOf(bone) != muscle.shown)
            muscle.animated = PoseOf(bone);
        Show(bone, {muscle.animated.position, muscle.rotation});
        if (rig_)
            rig_->Pose(i, bone);
        Show(bone, {Lerp(muscle.animated.position, bone.LocalPosition(), mappingWeight_),
                    Slerp(muscle.animated.rotation, bone.LocalRotation(), mappingWeight_)});
        muscle.shown = PoseOf(bone);
    }

    // Made after the loop, the rig starts from the bones as just shown and first moves them in the
    // next late update.
    if (state_ == State::Dead && !rig_)
        rig_ = std::make_unique<physics3d::RagdollRig>(setup_, GetTransform().TransformDirection(setup_.deathKick));
}

} // namespace platform
