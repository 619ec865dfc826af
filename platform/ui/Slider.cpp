/*
 * Turns a finger's place along the rectangle into a clamped value, shows it as the fill and
 * announces changes.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Picture.h"

namespace platform {

void Slider::SetValue(float value)
{
    value = Clamp(value, setup_.min, setup_.max);
    if (value == setup_.value)
        return;
    // Stored and shown before the event, so handlers already read the new value.
    setup_.value = value;
    ShowValue();
    OnValueChanged.Raise(value);
}

void Slider::Follow(const PointerEvent& pointer)
{
    if (!CanBeUsed())
        return;
    const Rect& rect = RectOf(*this).LocalRect();
    const float x = Canvas::ScreenToLocal(GetTransform(), pointer.position).x;
    SetValue(Lerp(setup_.min, setup_.max, InverseLerp(rect.x, rect.Max().x, x)));
}

void Slider::ShowValue()
{
    if (setup_.fill)
        setup_.fill->SetFillAmount(InverseLerp(setup_.min, setup_.max, setup_.value));
}

} // namespace platform
