/*
 * Gives each driven channel or property one slot in a flat list of numbers, shared by all clips
 * that drive it. Binding fills the slots and records the rest values, clips are then added to a
 * copy of the rest pose, and writing applies the result to the objects. A pose must be made after
 * the last binding, or it lacks the newer slots.
 */
#include "platform/animation/Skeleton.h"

namespace platform {
namespace {

Transform* FindBone(Transform& root, const std::string& name)
{
    if (name.empty())
        return &root;
    Transform* byPath = root.Find(name);
    return byPath ? byPath : root.FindDescendant(name);
}

} // namespace

void Skeleton::Bind(const Clip& clip, Transform& root)
{
    // Clips are known by address, so tracks added after the first binding are not picked up.
    const auto [entry, isNew] = slotsByClip_.try_emplace(&clip);
    if (!isNew)
        return;
    for (const Clip::Track& track : clip.Tracks()) {
        Transform* bone = FindBone(root, track.bone);
        // The placeholder keeps slot i in line with track i.
        if (!bone)
            entry->second.push_back(kUnbound);
        else if (track.channel == Clip::Channel::Property)
            entry->second.push_back(PropertySlot(*bone, track.property));
        else
            entry->second.push_back(BoneSlot(*bone, track.channel));
    }
}

void Skeleton::Accumulate(const Clip& clip, float time, float weight, const Pose& base, Pose& pose) const
{
    // Throws for a clip that was never bound.
    const std::vector<int>& slots = slotsByClip_.at(&clip);
    for (size_t i = 0; i < slots.size(); ++i)
        if (const int slot = slots[i]; slot != kUnbound)
            pose[slot] += weight * (clip.Tracks()[i].keys.Evaluate(time, clip.IsLooping()) - base[slot]);
}

void Skeleton::Write(const Pose& pose) const
{
    for (const Bone& bone : bones_)
        if (bone.transform)
            WriteBone(bone, pose);
    for (const Property& property : properties_)
        property.set(pose[property.slot]);
}

int Skeleton::BoneSlot(Transform& transform, Clip::Channel channel)
{
    // The rest pose of a bone is taken when a clip first drives it, so it should not be displaced
    // by then.
    auto bone = std::ranges::find_if(bones_, [&](const Bone& known) { return known.transform == &transform; });
    if (bone == bones_.end()) {
        bone = bones_.insert(
            bone, {&transform, transform.LocalPosition(), transform.LocalScale(), transform.LocalRotation()});
        // Zero is a valid slot, so unused channels need their own mark.
        bone->slots.fill(kUnbound);
    }
    int& slot = bone->slots[static_cast<size_t>(channel)];
    // Moves and turns are added, so they rest at 0; scales multiply, so they rest at 1.
    if (slot == kUnbound)
        slot = AddSlot(channel >= Clip::Channel::ScaleX ? 1 : 0);
    return slot;
}

int Skeleton::PropertySlot(Transform& transform, const FloatProperty& property)
{
    for (const Property& known : properties_)
        if (known.transform == &transform && known.name == property.name)
            return known.slot;
    // The value found now becomes the rest value, which holds wherever a clip has no track for it.
    const auto access = property.find(transform.GetObject());
    if (!access)
        return kUnbound;
    properties_.push_back({&transform, property.name, access->set, AddSlot(access->get())});
    return properties_.back().slot;
}

int Skeleton::AddSlot(float restValue)
{
    rest_.push_back(restValue);
    return static_cast<int>(rest_.size()) - 1;
}

void Skeleton::WriteBone(const Bone& bone, const Pose& pose)
{
    // Axes that no clip drives stay free for other code to move.
    Transform& transform = *bone.transform;
    Vec3 position = transform.LocalPosition();
    Vec3 scale = transform.LocalScale();
    Vec3 angles(0);
    bool isTurned = false;
    for (int axis = 0; axis < 3; ++axis) {
        // The offsets 0, 3 and 6 follow the order of the channels: moves, turns, scales.
        if (const int move = bone.slots[axis]; move != kUnbound)
            position[axis] = bone.position[axis] + pose[move];
        if (const int turn = bone.slots[3 + axis]; turn != kUnbound) {
            angles[axis] = pose[turn];
            isTurned = true;
        }
        if (const int stretch = bone.slots[6 + axis]; stretch != kUnbound)
            scale[axis] = bone.scale[axis] * pose[stretch];
    }
    if (position != transform.LocalPosition())
        transform.SetLocalPosition(position);
    if (scale != transform.LocalScale())
        transform.SetLocalScale(scale);
    // One driven axis is enough to replace the whole rotation, with the other two at their rest
    // angles.
    if (isTurned)
        transform.SetLocalRotation(bone.rotation * FromEuler(angles));
}

} // namespace platform
