/*
 * Keeps each rectangle anchored to its parent's. The parent, the anchor point and the resulting
 * rectangle are cached, and `Refit` brings them up to date after a change of anchors, pivot, size
 * or parent, going down to the children only when the rectangle itself changed. The position is
 * stored in the `Transform` alone, and the anchored position is its distance from the cached
 * anchor point.
 */
#include "platform/ui/RectTransform.h"

namespace platform {

Placement Placement::Fill(Insets insets)
{
    // Insets of 30 on the left and 10 on the right give an offset of 10 and a width 40 less than
    // the parent's. With the pivot in the middle, the edges land exactly 30 and 10 inside.
    return {.anchorMin = anchor::kBottomLeft,
            .anchorMax = anchor::kTopRight,
            .position = Vec2(insets.left - insets.right, insets.bottom - insets.top) * 0.5f,
            .size = -insets.Total()};
}

RectTransform& RectTransform::Attach(SceneObject& object, const Placement& placement)
{
    RectTransform* rect = object.Get<RectTransform>();
    if (!rect)
        rect = &object.Add<RectTransform>();
    rect->SetPlacement(placement);
    return *rect;
}

RectTransform& RectTransform::AddChild(SceneObject& parent, std::string name, const Placement& placement)
{
    return Attach(parent.AddChild(std::move(name)), placement);
}

Vec2 RectTransform::AnchoredPosition() const
{
    return Vec2(GetTransform().LocalPosition()) - anchorPoint_;
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    Transform& transform = GetTransform();
    const Vec3 local(anchorPoint_ + position, transform.LocalPosition().z);
    // Skips the write when nothing moves. The depth in z is carried over unchanged.
    if (local != transform.LocalPosition())
        transform.SetLocalPosition(local);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    anchorMin_ = min;
    anchorMax_ = max;
    Refit();
}

void RectTransform::SetPivot(Vec2 pivot)
{
    pivot_ = pivot;
    Refit();
}

void RectTransform::SetPlacement(const Placement& placement)
{
    pivot_ = placement.pivot;
    extraSize_ = placement.size;
    // The anchors go first: the position is measured from the anchor point that this refit works
    // out.
    SetAnchors(placement.anchorMin, placement.anchorMax);
    SetAnchoredPosition(placement.position);
}

void RectTransform::SetSize(Vec2 size)
{
    if (size == Size())
        return;
    // Only the difference from the anchored room is stored, so the size still follows the parent.
    // A width of 480 in a stretched parent of 500 is kept as -20, and becomes 580 when the parent
    // grows to 600.
    extraSize_ = size - RoomBetweenAnchors();
    Refit();
}

Vec3 RectTransform::WorldCenter() const
{
    return GetTransform().TransformPoint(Vec3(rect_.Center(), 0));
}

void RectTransform::OnParentChanged()
{
    // Between two rectangles the transform has already chosen which pose to keep. On the way out of a template or
    // a pool there was nothing to be anchored to, so there the anchored position is what carries over.
    RectTransform* const newParent = FindParentRect();
    // Taking over the new anchor point here makes `Refit` see no change in it, so the local
    // position stays and the anchored one adapts. Otherwise `Refit` moves the transform to
    // preserve the anchored position.
    if (parent_ && newParent) {
        parent_ = newParent;
        anchorPoint_ = FindAnchorPoint();
    }
    Refit();
}

RectTransform* RectTransform::FindParentRect() const
{
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->GetObject().Get<RectTransform>() : nullptr;
}

Vec2 RectTransform::FindAnchorPoint() const
{
    // In the parent's local space. With a parent from -200 to 200, anchors at 0.5 and 1 and a
    // pivot of 0.5, the point is -200 + 400 * 0.75 = 100.
    return parent_ ? parent_->rect_.Min() + parent_->Size() * glm::mix(anchorMin_, anchorMax_, pivot_) : Vec2(0);
}

Vec2 RectTransform::RoomBetweenAnchors() const
{
    // Without a parent rectangle the anchors add nothing, and `extraSize_` is the whole size.
    return parent_ ? parent_->Size() * (anchorMax_ - anchorMin_) : Vec2(0);
}

void RectTransform::Refit()
{
    parent_ = FindParentRect();
    const Vec2 anchorPoint = FindAnchorPoint();
    if (anchorPoint != anchorPoint_) {
        // Has to be read before `anchorPoint_` is replaced, because it is derived from it.
        const Vec2 position = AnchoredPosition();
        anchorPoint_ = anchorPoint;
        SetAnchoredPosition(position);
    }

    const Vec2 size = RoomBetweenAnchors() + extraSize_;
    // The pivot is the origin: a width of 200 with a pivot of 0.25 runs from -50 to 150.
    const Rect rect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
    // Children depend only on this rectangle in local space, so a mere move stops here and they
    // travel along with the transform.
    if (rect == rect_)
        return;
    rect_ = rect;
    for (const Transform* child : GetTransform().Children())
        if (auto* childRect = child->GetObject().Get<RectTransform>())
            childRect->Refit();
}

RectTransform& RectOf(const SceneObject& object)
{
    return *Ref<RectTransform>(object.Get<RectTransform>());
}

RectTransform& RectOf(const Component& component)
{
    return RectOf(component.GetObject());
}

} // namespace platform
