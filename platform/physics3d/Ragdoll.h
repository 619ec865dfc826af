#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace platform {

namespace physics3d {
class RagdollRig;
}

/// A jointed physical double of an animated model. Alive, its muscles chase the animation; dead, it collapses. The
/// mapping weight says how much of its pose the bones show, and at 0 nothing is simulated.
class Ragdoll final : public Component {
public:
    /// A capsule from a bone's origin to `tip`, jointed to the limb of the bone's nearest listed ancestor.
    struct Limb {
        Ref<Transform> bone;
        /// In the bone's space.
        Vec3 tip{0};
        float radius = 0.1f;
        float mass = 1;
        /// How far the joint bends from the pose at death, in degrees.
        float swing = 60;
    };

    struct Setup {
        /// Parents before their children.
        std::vector<Limb> limbs;
        float gravityScale = 1;
        /// The velocity that the upper limbs get at death, in this object's space.
        Vec3 deathKick{0};
    };

    enum class State { Alive, Dead };

    explicit Ragdoll(Setup setup);
    ~Ragdoll() override;

    void SetMappingWeight(float weight);
    void SetState(State state);

private:
    struct BonePose {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};

        bool operator==(const BonePose&) const = default;
    };
    /// One limb, in its bone's parent's space.
    struct Muscle {
        BonePose animated;
        /// What the mapping last wrote; a bone that still shows it has not been animated since.
        BonePose shown;
        Quat rotation{1, 0, 0, 0};
        /// Radians a second.
        Vec3 spin{0};
    };

    void OnDisable() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

    static BonePose PoseOf(const Transform& bone);
    static void Show(Transform& bone, const BonePose& pose);
    void Engage();
    void Disengage();

    Setup setup_;
    float mappingWeight_ = 0;
    State state_ = State::Alive;
    std::vector<Muscle> muscles_;
    std::unique_ptr<physics3d::RagdollRig> rig_;
};

} // namespace platform
