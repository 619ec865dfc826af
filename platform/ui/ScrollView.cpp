/*
 * Moves the content along one axis with the finger and keeps it going after release. Drag events
 * shift it at once and add up their distance, which the late update turns into a speed; with no
 * finger down, that speed decays while a spring pulls overrun content back.
 */
#include "platform/ui/ScrollView.h"

#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"

namespace platform {
namespace {

// Rates of exponential decay, per second.
constexpr float kCoastFriction = 3;
constexpr float kOverrunFriction = 30;
constexpr float kSpringBack = 12;
constexpr float kSpeedSmoothing = 25;

/// The share of the finger's movement that the content follows beyond its ends.
constexpr float kOverrunDrag = 0.35f;

} // namespace

void ScrollView::OnDragBegin(const PointerEvent& pointer)
{
    if (!draggingPointer_)
        draggingPointer_ = pointer.pointerId;
}

void ScrollView::OnDrag(const PointerEvent& pointer)
{
    if (draggingPointer_ != pointer.pointerId)
        return;
    const Vec2 delta = Canvas::ScreenToLocal(GetTransform(), pointer.position) -
                       Canvas::ScreenToLocal(GetTransform(), pointer.position - pointer.delta);
    const float distance = delta[Axis()] * (WayBack() * delta[Axis()] < 0 ? kOverrunDrag : 1);
    MoveContent(distance);
    draggedThisFrame_ += distance;
}

void ScrollView::OnDragEnd(const PointerEvent& pointer)
{
    if (draggingPointer_ == pointer.pointerId)
        draggingPointer_.reset();
}

void ScrollView::OnDisable()
{
    draggingPointer_.reset();
    speed_ = 0;
}

void ScrollView::OnLateUpdate()
{
    const float seconds = Time::UnscaledDeltaTime();
    const float dragged = std::exchange(draggedThisFrame_, 0);
    if (seconds <= 0 || !setup_.content)
        return;
    if (draggingPointer_) {
        // A finger that rests before lifting adds no distance, so the speed dies away and no flick
        // follows.
        speed_ = Lerp(dragged / seconds, speed_, std::exp(-kSpeedSmoothing * seconds));
        return;
    }

    const float wayBack = WayBack();
    speed_ *= std::exp(-(wayBack == 0 ? kCoastFriction : kOverrunFriction) * seconds);
    if (std::abs(speed_) < 1)
        speed_ = 0;
    // At 60 frames per second this covers about 18% of the way. The last half unit goes at once,
    // as the decay alone would never arrive.
    const float spring = std::abs(wayBack) < 0.5f ? 1 : 1 - std::exp(-kSpringBack * seconds);
    MoveContent(speed_ * seconds + wayBack * spring);
}

// Signed, and zero within the ends. For a view from 0 to 100 and content from 20 to 320, the
// limits are -220 and -20, which gives -20. Content that fits is held to the left or top.
float ScrollView::WayBack() const
{
    const Rect& view = RectOf(*this).LocalRect();
    const Rect& content = Content().LocalRect();
    const float origin = Content().GetTransform().LocalPosition()[Axis()];
    const float toLowEdge = view.Min()[Axis()] - (origin + content.Min()[Axis()]);
    const float toHighEdge = view.Max()[Axis()] - (origin + content.Max()[Axis()]);
    const bool fits = toHighEdge > toLowEdge;
    if (fits)
        return setup_.horizontal ? toLowEdge : toHighEdge;
    return Clamp(0.0f, toHighEdge, toLowEdge);
}

void ScrollView::MoveContent(float distance)
{
    Vec2 position = Content().AnchoredPosition();
    position[Axis()] += distance;
    Content().SetAnchoredPosition(position);
}

} // namespace platform
