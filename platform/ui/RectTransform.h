#pragma once

#include "platform/math/Geometry.h"
#include "platform/scene/SceneObject.h"

#include <array>

namespace platform {

/// Points of a rectangle as fractions of its size, for anchors, pivots and alignments.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
} // namespace anchor

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;

    static Insets All(float inset) { return {inset, inset, inset, inset}; }
    Vec2 Total() const { return {left + right, bottom + top}; }
};

/// Where a rectangle sits in its parent's. With anchors apart, it stretches with the parent.
struct Placement {
    Vec2 anchorMin = anchor::kCenter;
    Vec2 anchorMax = anchor::kCenter;
    /// The object's origin, about which it turns and scales.
    Vec2 pivot = anchor::kCenter;
    /// Of the pivot, from the anchors.
    Vec2 position{0};
    /// Beyond the room between the anchors.
    Vec2 size{0};

    /// A fixed size whose centre is `position` away from a point of the parent.
    static Placement At(Vec2 point, Vec2 position, Vec2 size)
    {
        return {point, point, anchor::kCenter, position, size};
    }
    static Placement Centered(Vec2 position, Vec2 size) { return At(anchor::kCenter, position, size); }
    /// The whole parent, less `insets`.
    static Placement Fill(Insets insets = {});
};

/// Gives an object a rectangle and keeps it anchored to its parent's. The position itself stays in the object's
/// `Transform`, so moving that (as a tween between world points does) moves the rectangle too.
class RectTransform final : public Component {
public:
    /// Gives `object` a rectangle that is in place at once, even in a tree that is still inactive.
    static RectTransform& Attach(SceneObject& object, const Placement& placement);
    /// A new last child of `parent` with a rectangle.
    static RectTransform& AddChild(SceneObject& parent, std::string name, const Placement& placement);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    void SetPlacement(const Placement& placement);

    Vec2 Size() const { return rect_.Size(); }
    void SetSize(Vec2 size);
    /// The rectangle in the object's own space.
    const Rect& LocalRect() const { return rect_; }
    Vec3 WorldCenter() const;
    /// Null when the parent object has no rectangle.
    RectTransform* ParentRect() const { return parent_; }

private:
    friend class SceneObject;
    RectTransform() = default;

    void OnParentChanged() override;

    RectTransform* FindParentRect() const;
    Vec2 FindAnchorPoint() const;
    Vec2 RoomBetweenAnchors() const;
    /// Follows a change of the anchors, the pivot or the parent's rectangle, and passes it on to the children.
    void Refit();

    Ref<RectTransform> parent_;
    Vec2 anchorMin_ = anchor::kCenter;
    Vec2 anchorMax_ = anchor::kCenter;
    Vec2 pivot_ = anchor::kCenter;
    Vec2 extraSize_{0};
    /// The point of the parent that the anchored position counts from.
    Vec2 anchorPoint_{0};
    Rect rect_;
};

/// The rectangle of an interface object; throws `EmptyRefError` for an object without one.
RectTransform& RectOf(const SceneObject& object);
RectTransform& RectOf(const Component& component);

} // namespace platform
