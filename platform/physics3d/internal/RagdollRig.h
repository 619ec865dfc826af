#pragma once

#include "platform/physics3d/Ragdoll.h"

#include <btBulletDynamicsCommon.h>

namespace platform::physics3d {

/// The Bullet bodies and joints of a collapsing ragdoll, made from its bones as they stand.
class RagdollRig {
public:
    /// `kick` is in world space.
    RagdollRig(const Ragdoll::Setup& setup, Vec3 kick);
    ~RagdollRig();

    /// Puts the bone of limb `index` where its body is. Only a limb without a joint moves its bone's origin.
    void Pose(size_t index, Transform& bone) const;

private:
    struct Part {
        std::unique_ptr<btCapsuleShape> shape;
        std::unique_ptr<btRigidBody> body;
        std::unique_ptr<btConeTwistConstraint> joint;
        /// The bone's pose in the body's frame.
        btTransform bone;
    };

    static Part MakePart(const Ragdoll::Limb& limb);
    static void Join(const Part& parent, Part& child, float swing);

    std::vector<Part> parts_;
};

} // namespace platform::physics3d
