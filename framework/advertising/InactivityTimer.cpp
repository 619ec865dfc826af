/*
 * Adds the frame's time before raising the event, so subscribers read the new total; a pressed
 * pointer resets it even while the condition forbids counting.
 */
#include "framework/advertising/InactivityTimer.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace framework::advertising {

void InactivityTimer::OnUpdate()
{
    if (Input::IsPointerDown()) {
        ResetInactivityTimer();
    } else if (!updateTimerCondition_ || updateTimerCondition_()) {
        inactivityTime_ += Time::DeltaTime();
        OnUpdateInactivityTimer.Raise();
    }
}

} // namespace framework::advertising
