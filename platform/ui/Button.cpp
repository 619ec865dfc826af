/*
 * Keeps a pressed flag from the pointer events and lets a damped spring pull the face's scale
 * towards 0.92 while it is set and towards 1 otherwise. Clicks are raised only while the control
 * can be used.
 */
#include "platform/ui/Button.h"

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

constexpr float kPressedScale = 0.92f;
constexpr float kStiffness = 900;
constexpr float kDamping = 28;
/// The spring is stable only for short steps.
constexpr float kLongestStep = 1.0f / 45;

} // namespace

void Button::OnPointerDown(const PointerEvent&)
{
    isPressed_ = CanBeUsed();
}

void Button::OnPointerUp(const PointerEvent&)
{
    isPressed_ = false;
}

void Button::OnPointerExit(const PointerEvent&)
{
    isPressed_ = false;
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (CanBeUsed())
        OnClick.Raise();
}

void Button::OnCreate()
{
    OnInteractableChanged();
}

void Button::OnDisable()
{
    isPressed_ = false;
    faceScale_ = 1;
    faceSpeed_ = 0;
    if (setup_.face)
        setup_.face->SetLocalScale(Vec3(1));
}

void Button::OnUpdate()
{
    const float target = isPressed_ ? kPressedScale : 1;
    if (!setup_.face || faceScale_ == target)
        return;
    const float step = std::min(Time::UnscaledDeltaTime(), kLongestStep);
    // The new speed moves the scale within the same step. On a press, a step of 1/60 gives -0.08 *
    // 900 / 60 = -1.2 and a scale of 0.98.
    faceSpeed_ += ((target - faceScale_) * kStiffness - faceSpeed_ * kDamping) * step;
    faceScale_ += faceSpeed_ * step;
    // Landing exactly on the target is what lets the early return above end the motion.
    if (std::abs(target - faceScale_) < 0.001f && std::abs(faceSpeed_) < 0.01f)
        faceScale_ = target;
    setup_.face->SetLocalScale({faceScale_, faceScale_, 1});
}

void Button::OnInteractableChanged()
{
    if (setup_.enabledLook)
        setup_.enabledLook->SetActive(IsInteractable());
    if (setup_.disabledLook)
        setup_.disabledLook->SetActive(!IsInteractable());
}

} // namespace platform
