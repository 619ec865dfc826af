/*
 * Turns reports that may come at any moment into one steady picture for each frame. The report
 * functions only queue; BeginFrame moves the queues into `touches` and `keys`, and the queries
 * read those until it runs again. ClearFrame hides the picture with a flag and leaves the touches
 * in place, so a finger held down shows again in the next frame.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

struct FingerReport {
    int fingerId;
    TouchPhase phase;
    Vec2 position;
};

std::vector<FingerReport> reports;
std::vector<Touch> touches;
std::vector<Key> reportedKeys;
std::vector<Key> keys;
Vec2 pointerPosition{0};
bool isCleared = false;

/// False when the report has to wait for the next frame, because this one already shows its finger begin or end.
bool Apply(const FingerReport& report)
{
    const auto touch = std::ranges::find(touches, report.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        // Without a touch only a press counts; a move or lift that arrives after its finger was
        // cancelled is dropped.
        if (report.phase == TouchPhase::Began)
            touches.push_back({report.fingerId, TouchPhase::Began, report.position});
        return true;
    }
    // A press and a lift reported together show as Began in one frame and Ended in the next; a
    // second press shows in the third.
    if (touch->phase == TouchPhase::Began || !touch->IsDown())
        return false;

    const Vec2 position = report.phase == TouchPhase::Cancelled ? touch->position : report.position;
    // Several moves in one frame add up: x from 10 to 12 to 15 gives a delta of 5.
    touch->delta += position - touch->position;
    if (report.phase == TouchPhase::Ended || report.phase == TouchPhase::Cancelled)
        touch->phase = report.phase;
    else if (position != touch->position)
        touch->phase = TouchPhase::Moved;
    touch->position = position;
    return true;
}

const Touch* Pointer()
{
    return Input::Touches().empty() ? nullptr : &touches.front();
}

} // namespace

const std::vector<Touch>& Input::Touches()
{
    static const std::vector<Touch> kNone;
    return isCleared ? kNone : touches;
}

bool Input::WasKeyPressed(Key key)
{
    return !isCleared && std::ranges::count(keys, key) > 0;
}

Vec2 Input::PointerPosition()
{
    // Outlives the touch and ClearFrame: it keeps the last place of the first finger.
    return pointerPosition;
}

bool Input::IsPointerDown()
{
    return Pointer() && Pointer()->IsDown();
}

bool Input::WasPointerPressed()
{
    return Pointer() && Pointer()->phase == TouchPhase::Began;
}

bool Input::WasPointerReleased()
{
    return Pointer() && !Pointer()->IsDown();
}

void Input::ClearFrame()
{
    isCleared = true;
}

void Input::PressFinger(int fingerId, Vec2 position)
{
    reports.push_back({fingerId, TouchPhase::Began, position});
}

void Input::MoveFinger(int fingerId, Vec2 position)
{
    reports.push_back({fingerId, TouchPhase::Moved, position});
}

void Input::LiftFinger(int fingerId, Vec2 position)
{
    reports.push_back({fingerId, TouchPhase::Ended, position});
}

void Input::CancelFingers()
{
    // Presses still waiting vanish, so a finger that was never shown gets no Cancelled either.
    reports.clear();
    for (const Touch& touch : touches)
        if (touch.IsDown())
            reports.push_back({touch.fingerId, TouchPhase::Cancelled, touch.position});
}

void Input::PressKey(Key key)
{
    reportedKeys.push_back(key);
}

void Input::BeginFrame()
{
    isCleared = false;
    keys = std::exchange(reportedKeys, {});
    // Ended touches go before the reports are applied, or a new press of the same finger would
    // have to wait for them.
    std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    // Once one report of a finger is held back, all its later ones are too, so their order is kept.
    for (const FingerReport& report : std::exchange(reports, {}))
        if (!Apply(report))
            reports.push_back(report);
    if (!touches.empty())
        pointerPosition = touches.front().position;
}

} // namespace platform
