#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/PointerEvents.h"

#include <vector>

namespace platform {

class SceneObject;
struct Touch;

/// Turns the frame's raw touches into pointer events on the interface's objects.
class PointerRouter {
public:
    void Route(std::vector<Touch> touches);

private:
    struct Finger {
        PointerEvent pointer;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool isOver = true;
        bool isDragging = false;
    };

    void Press(const Touch& touch);
    static void Move(Finger& finger, Vec2 position);
    static void BeginDrag(Finger& finger);
    static void Release(const Finger& finger, bool canClick);

    std::vector<Finger> fingers_;
};

} // namespace platform
