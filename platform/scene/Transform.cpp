/*
 * Keeps each object's local pose and derives its world matrix and rotation only when they are
 * asked for. Setters store local values and mark the subtree stale through Invalidate; getters go
 * through Recompute, which brings the ancestors up to date first. That gives the invariant that
 * everything below a stale transform is stale too. The hierarchy half moves transforms between
 * sibling lists, with roots listed in SceneLoop, and tells components about the change afterwards.
 */
#include "platform/scene/Transform.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneLoop.h"

namespace platform {
namespace {

Vec3 DividedOrZero(Vec3 value, Vec3 scale)
{
    // Works per axis, so one flattened axis gives 0 without disturbing the other two or producing
    // infinities.
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = std::abs(scale[axis]) > 1e-12f ? value[axis] / scale[axis] : 0;
    return value;
}

} // namespace

void Transform::SetLocalPosition(Vec3 position)
{
    if (std::exchange(localPosition_, position) != position)
        Invalidate();
}

void Transform::SetLocalRotation(Quat rotation)
{
    if (rotation == localRotation_)
        return;
    localRotation_ = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale)
{
    if (std::exchange(localScale_, scale) != scale)
        Invalidate();
}

Quat Transform::Rotation() const
{
    Recompute();
    return rotation_;
}

Vec3 Transform::LossyScale() const
{
    // Undoing the world rotation leaves the scale on the diagonal: for a matrix R * S with S = (2,
    // 3, 4), the conjugate of R cancels R and (2, 3, 4) remains.
    const glm::mat3 scaled = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(LocalToWorld());
    return {scaled[0][0], scaled[1][1], scaled[2][2]};
}

void Transform::SetPosition(Vec3 position)
{
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation)
{
    // World rotation is parent times local, so the local one is the parent's inverse times world.
    // The conjugate serves as the inverse because rotations are kept at unit length.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

const Mat4& Transform::LocalToWorld() const
{
    Recompute();
    return localToWorld_;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const
{
    // Recurses up to the root, then undoes translation, rotation and scale at each level on the
    // way back. With position (10, 0, 0), scale 2 and no rotation, world (14, 0, 0) becomes (2, 0,
    // 0).
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return DividedOrZero(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

std::uint32_t Transform::WorldVersion() const
{
    // Recomputing first counts a pending change. Several changes between two calls raise the
    // version only once.
    Recompute();
    return version_;
}

void Transform::Invalidate()
{
    // Whatever lies under a stale transform is stale already.
    if (std::exchange(stale_, true))
        return;
    for (Transform* child : children_)
        child->Invalidate();
}

void Transform::Recompute() const
{
    if (!std::exchange(stale_, false))
        return;
    localToWorld_ = Trs(localPosition_, localRotation_, localScale_);
    rotation_ = localRotation_;
    if (parent_) {
        // LocalToWorld also refreshes the parent's rotation_, which is why the next line can read
        // that field directly.
        localToWorld_ = parent_->LocalToWorld() * localToWorld_;
        rotation_ = parent_->rotation_ * rotation_;
    }
    ++version_;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose)
{
    SceneObject& object = GetObject();
    if (parent == parent_ || object.dying_)
        return;
    if (parent && parent->GetObject().dying_)
        return object.DestroyImmediate();
    // IsChildOf is true for the transform itself, so this also refuses making it its own parent.
    if (parent && parent->IsChildOf(*this))
        return Log::Error("'{}' cannot become a child of its own descendant '{}'", Name(), parent->Name());

    // The world pose has to be read before Unlink, while the old parent still contributes to it.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();
    Transform* const oldParent = parent_;
    // Stored while the old parent is still linked. Scenes::RootObjects selects roots by this
    // field, so it must be right if the object becomes a root.
    object.scene_ = object.Scene();
    Unlink();
    Link(parent);
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // With a local scale of 1, LossyScale measures what the parents contribute. A world scale
        // of 6 under a parent of scale 2 reads 2 here, and 6 / 2 gives the local scale 3.
        SetLocalScale(Vec3(1));
        SetLocalScale(DividedOrZero(scale, LossyScale()));
    }

    NotifyParentChanged();
    object.RefreshActive();
    for (Transform* changed : {oldParent, parent})
        if (changed)
            changed->NotifyChildrenChanged();
}

std::vector<Transform*>& Transform::Siblings() const
{
    return parent_ ? parent_->children_ : SceneLoop::Instance().Roots();
}

void Transform::Link(Transform* parent)
{
    parent_ = parent;
    // Siblings depends on parent_, so the parent is set before the push here, and Unlink erases
    // before clearing it.
    Siblings().push_back(this);
    Invalidate();
}

void Transform::Unlink()
{
    std::erase(Siblings(), this);
    parent_ = nullptr;
}

void Transform::NotifyParentChanged()
{
    // Hooks may destroy components later in the list, hence the check before each call.
    for (Component* component : GetObject().ComponentsInChildren(Search::IncludeInactive))
        if (component->IsAlive())
            Guarded([component] { component->OnParentChanged(); });
}

void Transform::NotifyChildrenChanged()
{
    // Iterates over a copy because a hook may add or remove components.
    for (Component* component : std::vector(GetObject().Components()))
        if (component->IsAlive())
            Guarded([component] { component->OnChildrenChanged(); });
}

Transform* Transform::Find(std::string_view path) const
{
    // For "Body/Head" the child "Body" is searched for "Head". The first child with a matching
    // name decides; a later sibling of the same name is not tried if the rest of the path fails.
    const size_t slash = path.find('/');
    for (Transform* child : children_)
        if (child->Name() == path.substr(0, slash))
            return slash == path.npos ? child : child->Find(path.substr(slash + 1));
    return nullptr;
}

Transform* Transform::FindDescendant(std::string_view name) const
{
    // Depth first: a match deep under an earlier child comes before a direct child further on.
    for (Transform* child : children_)
        if (Transform* found = child->Name() == name ? child : child->FindDescendant(name))
            return found;
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

int Transform::SiblingIndex() const
{
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index)
{
    std::vector<Transform*>& siblings = Siblings();
    if (std::erase(siblings, this) == 0)
        return;
    // The index applies to the list without this transform: moving A to 1 in A, B, C gives B, A,
    // C. The clamp lets SetAsLastSibling pass the full count, which is one too many after the
    // removal.
    siblings.insert(siblings.begin() + Clamp<int>(index, 0, siblings.size()), this);
    if (parent_)
        parent_->NotifyChildrenChanged();
}

void Transform::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

} // namespace platform
