#pragma once

#include "platform/math/Math.h"

#include <optional>
#include <vector>

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger during one frame. Positions are screen pixels from the bottom-left corner.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

enum class Key { Back, P, RightMouseButton };

/// The raw input state of this frame, whatever the interface does with it. The mouse is finger 0.
class Input {
public:
    /// In order of touching down. Every finger is seen to begin in one frame and to end in a later one.
    static const std::vector<Touch>& Touches();
    /// Back counts when it goes down, a letter when it comes up again.
    static bool WasKeyPressed(Key key);

    /// The first finger, seen as a mouse.
    static Vec2 PointerPosition();
    static bool IsPointerDown();
    static bool WasPointerPressed();
    static bool WasPointerReleased();

    /// Hides all input from the rest of this frame.
    static void ClearFrame();

    /// What the window or a script reports; it shows from the next frame.
    static void PressFinger(int fingerId, Vec2 position);
    static void MoveFinger(int fingerId, Vec2 position);
    static void LiftFinger(int fingerId, Vec2 position);
    static void CancelFingers();
    static void PressKey(Key key);

private:
    friend class Engine;
    static void BeginFrame();
};

} // namespace platform
