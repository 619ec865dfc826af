/*
 * Follows each finger from press to release and tells the listeners under it about presses, clicks
 * and drags. The pressed object and the nearest object at or above it that takes drags are chosen
 * once, at the press, and kept in `fingers_` between frames. Each call to `Route` first moves or
 * releases the fingers it knows and then admits new ones. When an ancestor takes over a drag, the
 * pressed object gets its `OnPointerUp` and is dropped from the finger.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Interface.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

/// How far, in design units, a finger may wander on a button in a list before it scrolls the list.
constexpr float kDragThreshold = 24;

using Handler = void (IPointerListener::*)(const PointerEvent&);

/// A release also reaches listeners that were switched off under the finger, so that none is left pressed.
enum class Reach { Enabled, All };

void Send(const SceneObject* object, Handler handler, const PointerEvent& pointer, Reach reach = Reach::Enabled)
{
    if (!object)
        return;
    // Loops over a copy because a handler may add or remove components. Each component's state is
    // checked right before its call, since an earlier handler may have changed it.
    for (Component* component : std::vector(object->Components())) {
        auto* listener = dynamic_cast<IPointerListener*>(component);
        if (listener && component->IsAlive() && (reach == Reach::All || component->IsActiveAndEnabled()))
            Guarded([&] { (listener->*handler)(pointer); });
    }
}

SceneObject* DragTakerAbove(const SceneObject* object)
{
    // The search starts at the object itself, so a pressed object that takes drags is its own drag
    // taker.
    for (const Transform* node = object ? &object->GetTransform() : nullptr; node; node = node->Parent()) {
        for (Component* component : node->GetObject().Components()) {
            const auto* listener = dynamic_cast<IPointerListener*>(component);
            if (listener && component->IsActiveAndEnabled() && listener->TakesDrags())
                return &node->GetObject();
        }
    }
    return nullptr;
}

} // namespace

void PointerRouter::Route(std::vector<Touch> touches)
{
    // The list is emptied first and rebuilt from the fingers that are still down.
    for (Finger& finger : std::exchange(fingers_, {})) {
        const auto touch = std::ranges::find(touches, finger.pointer.pointerId, &Touch::fingerId);
        // A finger whose end was never seen counts as cancelled.
        if (touch == touches.end() || touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Cancelled) {
            // A touch that begins under an id still held is a new finger: the old one is released
            // here without a click, and the loop below presses the new one.
            Release(finger, false);
            continue;
        }
        // The last movement is delivered before the release, so the click test uses the final
        // position.
        Move(finger, touch->position);
        if (touch->IsDown())
            fingers_.push_back(finger);
        else
            Release(finger, true);
    }
    for (const Touch& touch : touches)
        if (touch.phase == TouchPhase::Began)
            Press(touch);
}

void PointerRouter::Press(const Touch& touch)
{
    SceneObject* const target = Interface::ListenerAt(touch.position);
    // A finger that hit nothing is kept as well, and `Send` ignores its null target.
    fingers_.push_back({.pointer = {touch.fingerId, touch.position, touch.position},
                        .pressed = target,
                        .dragged = DragTakerAbove(target)});
    Send(target, &IPointerListener::OnPointerDown, fingers_.back().pointer);
}

void PointerRouter::Move(Finger& finger, Vec2 position)
{
    finger.pointer.delta = position - finger.pointer.position;
    finger.pointer.position = position;
    // A finger at rest sends nothing, even if the object under it moves away.
    if (finger.pointer.delta == Vec2(0))
        return;

    // `BeginDrag` may decline, so the flag is read again below. If it accepts, `OnDrag` follows
    // `OnDragBegin` within the same move.
    if (finger.dragged && !finger.isDragging)
        BeginDrag(finger);
    if (finger.isDragging) {
        Send(finger.dragged, &IPointerListener::OnDrag, finger.pointer);
    } else if (finger.pressed) {
        // Only the step from on to off is reported. Sliding back on is noted silently, so a later
        // exit is sent again.
        const bool wasOver = std::exchange(finger.isOver, Interface::ListenerAt(position) == finger.pressed);
        if (wasOver && !finger.isOver)
            Send(finger.pressed, &IPointerListener::OnPointerExit, finger.pointer);
    }
}

void PointerRouter::BeginDrag(Finger& finger)
{
    // An object that drags itself starts at the first move and stays pressed. An ancestor waits
    // for the threshold, measured straight from the press: at a design scale of 1.5 that is 36
    // pixels.
    if (finger.dragged.Get() != finger.pressed.Get()) {
        const float distance = glm::distance(finger.pointer.position, finger.pointer.pressPosition);
        if (distance < kDragThreshold * Interface::DesignScale())
            return;
        // Clearing `pressed` keeps `Release` from sending a second `OnPointerUp`.
        Send(std::exchange(finger.pressed, nullptr), &IPointerListener::OnPointerUp, finger.pointer, Reach::All);
    }
    finger.isDragging = true;
    Send(finger.dragged, &IPointerListener::OnDragBegin, finger.pointer);
}

void PointerRouter::Release(const Finger& finger, bool canClick)
{
    Send(finger.pressed, &IPointerListener::OnPointerUp, finger.pointer, Reach::All);
    if (finger.isDragging)
        Send(finger.dragged, &IPointerListener::OnDragEnd, finger.pointer, Reach::All);
    else if (canClick && Interface::ListenerAt(finger.pointer.position) == finger.pressed)
        Send(finger.pressed, &IPointerListener::OnPointerClick, finger.pointer);
}

} // namespace platform
