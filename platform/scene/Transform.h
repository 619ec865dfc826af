#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

/// The place of a scene object in space and in the hierarchy. Every object has exactly one.
class Transform final : public Component {
public:
    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation_); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The world scale along the local axes; inexact under a rotated, unevenly scaled parent.
    Vec3 LossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    /// An axis of scale 0 gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }
    /// Changes whenever the world pose may have; compare it to skip work for things that stand still.
    std::uint32_t WorldVersion() const;

    Transform* Parent() const { return parent_; }
    /// Makes this the last child of `parent`, or a root when null, and runs the enable or disable hooks that
    /// follow. Safe inside any hook. An object that is being destroyed stays where it is, and one that is moved
    /// under such an object is destroyed too. A parent inside this subtree is refused.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    /// Copy the list before a loop that re-parents or destroys at once.
    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform& Child(int index) const { return *children_.at(index); }
    /// The descendant at a path of names such as "Body/Head", active or not.
    Transform* Find(std::string_view path) const;
    /// The first descendant of that name at any depth, active or not.
    Transform* FindDescendant(std::string_view name) const;
    /// True for `ancestor` itself too.
    bool IsChildOf(const Transform& ancestor) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class ObjectTemplate;
    friend class SceneLoop;
    friend class SceneObject;

    std::vector<Transform*>& Siblings() const;
    void Link(Transform* parent);
    void Unlink();
    void Invalidate();
    void Recompute() const;
    void NotifyParentChanged();
    void NotifyChildrenChanged();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 localToWorld_{1};
    mutable Quat rotation_{1, 0, 0, 0};
    mutable std::uint32_t version_ = 0;
    mutable bool stale_ = true;
};

} // namespace platform
