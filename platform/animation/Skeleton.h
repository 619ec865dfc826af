#pragma once

#include "platform/animation/Clip.h"

#include <array>
#include <unordered_map>

namespace platform {

/// Ties the tracks of some clips to the objects under one root, and remembers the rest pose they are relative to.
class Skeleton {
public:
    /// One number for each channel that any of the clips drives.
    using Pose = std::vector<float>;

    /// Looks up the clip's bones; one that is missing is skipped. The clip must outlive this.
    void Bind(const Clip& clip, Transform& root);

    const Pose& RestPose() const { return rest_; }
    /// Adds `weight` times the difference between the clip at `time` and `base` to `pose`.
    void Accumulate(const Clip& clip, float time, float weight, const Pose& base, Pose& pose) const;
    void Write(const Pose& pose) const;

private:
    static constexpr int kUnbound = -1;

    struct Bone {
        Ref<Transform> transform;
        Vec3 position, scale;
        Quat rotation;
        std::array<int, static_cast<size_t>(Clip::Channel::Property)> slots;
    };
    struct Property {
        Ref<Transform> transform;
        std::string name;
        std::function<void(float)> set;
        int slot;
    };

    int BoneSlot(Transform& transform, Clip::Channel channel);
    int PropertySlot(Transform& transform, const FloatProperty& property);
    int AddSlot(float restValue);
    static void WriteBone(const Bone& bone, const Pose& pose);

    std::vector<Bone> bones_;
    std::vector<Property> properties_;
    Pose rest_;
    std::unordered_map<const Clip*, std::vector<int>> slotsByClip_;
};

} // namespace platform
