#pragma once

#include "platform/math/Math.h"

namespace platform {

/// One finger on the interface. Positions are screen pixels.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the frame before.
    Vec2 delta{0};
};

/// Implemented by a component whose object answers the pointer. While the component is enabled, the object's
/// rectangle catches presses; only the topmost one gets a press, and it keeps that finger until it lifts.
class IPointerListener {
public:
    virtual ~IPointerListener() = 0;

    virtual void OnPointerDown(const PointerEvent& pointer) {}
    /// Follows every `OnPointerDown`: the finger lifted, was cancelled, or began to drag an ancestor.
    virtual void OnPointerUp(const PointerEvent& pointer) {}
    /// The finger slid off the object it pressed.
    virtual void OnPointerExit(const PointerEvent& pointer) {}
    /// The finger lifted on the object it pressed.
    virtual void OnPointerClick(const PointerEvent& pointer) {}

    /// A listener that takes drags gets every move of a finger pressed on it, and takes over a finger pressed on a
    /// descendant once that has moved a little.
    virtual bool TakesDrags() const { return false; }
    virtual void OnDragBegin(const PointerEvent& pointer) {}
    virtual void OnDrag(const PointerEvent& pointer) {}
    virtual void OnDragEnd(const PointerEvent& pointer) {}
};

inline IPointerListener::~IPointerListener() = default;

} // namespace platform
