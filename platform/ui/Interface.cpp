/*
 * Works out what on the screen can be pressed and read, and runs the interface's two steps in a
 * frame. A hit test goes through the canvases from front to back and stops at the first object
 * that catches the point, while the lists of buttons and texts go through the same trees from back
 * to front. Both walks skip children that do not belong to the canvas being walked. The button
 * list asks `ListenerAt`, as `PointerRouter` does for a real press, so the two agree on what is
 * covered.
 */
#include "platform/ui/Interface.h"

#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PointerRouter.h"

namespace platform {
namespace {

/// Below this a label counts as faded out.
constexpr float kLeastVisibleAlpha = 0.02f;

// A scale of zero on x or y leaves the transform without an inverse, so `Covers` has to ask this
// before it maps a point back into the rectangle.
bool HasArea(const Transform& transform)
{
    const Vec3 scale = transform.LossyScale();
    return scale.x != 0 && scale.y != 0;
}

bool Covers(const SceneObject& object, Vec3 worldPoint)
{
    const auto* rect = object.Get<RectTransform>();
    const Transform& transform = object.GetTransform();
    return rect && HasArea(transform) && rect->LocalRect().Contains(Vec2(transform.InverseTransformPoint(worldPoint)));
}

bool IsListening(const SceneObject& object)
{
    return std::ranges::any_of(object.Components(), [](const Component* component) {
        return component->IsActiveAndEnabled() && dynamic_cast<const IPointerListener*>(component);
    });
}

bool CatchesPointer(const SceneObject& object)
{
    const auto* graphic = object.Get<Graphic>();
    // A disabled graphic stops catching, but an active listener on the same object still makes its
    // rectangle catch.
    return (graphic && graphic->IsEnabled() && graphic->CatchesPointer()) || IsListening(object);
}

/// The last drawn object at or under `object` that catches a press at the point.
SceneObject* TopmostCatcher(SceneObject& object, Vec3 worldPoint)
{
    const auto* group = object.Get<CanvasGroup>();
    // Either test drops the whole subtree. The object's own rectangle matters here only under a
    // mask, so children that hang out of an unmasked parent can still be hit.
    if ((group && !group->CatchesPointer()) || (object.Get<RectMask>() && !Covers(object, worldPoint)))
        return nullptr;
    const std::vector<Transform*>& children = object.GetTransform().Children();
    // Later children are drawn over earlier ones, and children over their parent, hence the
    // reverse order with the object itself tried last.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        SceneObject& childObject = (*child)->GetObject();
        if (!Canvas::BelongsToParentCanvas(childObject))
            continue;
        if (SceneObject* catcher = TopmostCatcher(childObject, worldPoint))
            return catcher;
    }
    return CatchesPointer(object) && Covers(object, worldPoint) ? &object : nullptr;
}

/// Visits, in drawing order, the objects of one canvas that have some size and opacity.
void VisitVisible(SceneObject& object, const std::function<void(SceneObject&)>& visit)
{
    const auto* group = object.Get<CanvasGroup>();
    // Returning before the visit hides the descendants too, whatever their own scale or opacity.
    if (!HasArea(object.GetTransform()) || (group && group->Alpha() < kLeastVisibleAlpha))
        return;
    visit(object);
    for (const Transform* child : object.GetTransform().Children())
        if (Canvas::BelongsToParentCanvas(child->GetObject()))
            VisitVisible(child->GetObject(), visit);
}

void VisitVisible(const std::function<void(SceneObject&)>& visit)
{
    for (const Canvas* canvas : Canvas::BackToFront())
        VisitVisible(canvas->GetObject(), visit);
}

bool IsOnScreen(Vec2 point)
{
    return Rect::FromMinMax({0, 0}, Screen::Size()).Contains(point);
}

} // namespace

float Interface::DesignScale()
{
    const Vec2 scale = Screen::Size() / kDesignSize;
    // The smaller ratio wins, so that the whole design area fits: a 1080 by 2400 screen gives 1
    // and 1.25, hence 1, and the extra height is room to spare.
    return std::min(scale.x, scale.y);
}

SceneObject* Interface::ListenerAt(Vec2 screenPoint)
{
    const std::vector<Canvas*> canvases = Canvas::BackToFront();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        // A world canvas is passed over, so it does not block the canvases behind it either.
        if ((*canvas)->Mode() == CanvasMode::World)
            continue;
        const SceneObject* catcher = TopmostCatcher((*canvas)->GetObject(), (*canvas)->ScreenToWorld(screenPoint));
        if (!catcher)
            continue;
        // The catcher need not listen itself: a press on an icon inside a button climbs to the
        // button.
        for (const Transform* node = &catcher->GetTransform(); node; node = node->Parent())
            if (IsListening(node->GetObject()))
                return &node->GetObject();
        // A catcher with no listener above it still swallows the press, so canvases further back
        // are not tried.
        return nullptr;
    }
    return nullptr;
}

Vec2 Interface::ScreenCenterOf(const RectTransform& rect)
{
    const auto* canvas = rect.GetObject().GetInParent<Canvas>();
    return canvas ? canvas->WorldToScreen(rect.WorldCenter()) : Vec2(rect.WorldCenter());
}

std::vector<Button*> Interface::PressableButtons()
{
    std::vector<Button*> buttons;
    VisitVisible([&](SceneObject& object) {
        auto* button = object.Get<Button>();
        if (!button || !button->CanBeUsed())
            return;
        const Vec2 center = ScreenCenterOf(RectOf(object));
        // The hit test does not check the screen's bounds, hence the first condition. A button
        // drops out when something else catches its centre, even a listener among its own
        // children.
        if (IsOnScreen(center) && ListenerAt(center) == &object)
            buttons.push_back(button);
    });
    return buttons;
}

std::vector<std::string> Interface::VisibleTexts()
{
    std::vector<std::string> texts;
    VisitVisible([&](SceneObject& object) {
        const auto* label = object.Get<Label>();
        if (!label || !label->IsEnabled() || label->Alpha() < kLeastVisibleAlpha || label->Text().empty())
            return;
        // Only the centre counts: a label that is partly off the screen is listed as long as its
        // middle is on it.
        if (IsOnScreen(ScreenCenterOf(RectOf(object))))
            texts.push_back(StripRichText(label->Text()));
    });
    return texts;
}

void Interface::RoutePointers()
{
    // Static because the router has to remember the pressed fingers from one frame to the next.
    static PointerRouter router;
    router.Route(Input::Touches());
}

void Interface::LayOut()
{
    ImmediateGui::RunPass();
    // Canvases are fitted before the groups are arranged, since a group may measure a rectangle
    // that stretches with its canvas.
    for (Canvas* canvas : Canvas::BackToFront())
        canvas->FitToScreen();
    LayoutGroup::ArrangeAll();
}

} // namespace platform
