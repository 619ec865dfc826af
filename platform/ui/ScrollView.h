#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/RectTransform.h"

namespace platform {

/// Lets the finger move a child that is larger than this rectangle. The child coasts on after a flick and springs
/// back from beyond its ends. Add a `RectMask` to hide what sticks out.
class ScrollView final : public Control {
public:
    struct Setup {
        Ref<RectTransform> content;
        bool horizontal = false;
    };

    explicit ScrollView(Setup setup) : Control(true), setup_(std::move(setup)) {}

    RectTransform& Content() const { return *setup_.content; }

    void OnPointerDown(const PointerEvent& pointer) override { speed_ = 0; }
    bool TakesDrags() const override { return CanBeUsed(); }
    void OnDragBegin(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnDragEnd(const PointerEvent& pointer) override;

private:
    void OnDisable() override;
    void OnLateUpdate() override;

    int Axis() const { return setup_.horizontal ? 0 : 1; }
    /// How far the content has to move to be within its ends again.
    float WayBack() const;
    void MoveContent(float distance);

    Setup setup_;
    std::optional<int> draggingPointer_;
    float draggedThisFrame_ = 0;
    float speed_ = 0;
};

} // namespace platform
