#pragma once

#include "platform/math/Math.h"

#include <string>
#include <vector>

namespace platform {

class Button;
class RectTransform;
class SceneObject;

/// The interface as a whole: its two steps in the frame, and what is on the screen now.
class Interface {
public:
    /// Interfaces are laid out for a screen of this many design units; a taller or wider one gets more room.
    static constexpr Vec2 kDesignSize{1080, 1920};
    /// Screen pixels to a design unit.
    static float DesignScale();

    /// The object that a press there would go to; null when there is none or something mute lies on top.
    static SceneObject* ListenerAt(Vec2 screenPoint);
    static Vec2 ScreenCenterOf(const RectTransform& rect);
    /// The buttons that a press on their centre would click now, from back to front.
    static std::vector<Button*> PressableButtons();
    /// The texts of the labels that can be seen, without markup, from back to front.
    static std::vector<std::string> VisibleTexts();

private:
    friend class Engine;
    /// Right after input.
    static void RoutePointers();
    /// Right before drawing.
    static void LayOut();
};

} // namespace platform
