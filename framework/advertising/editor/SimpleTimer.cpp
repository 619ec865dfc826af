/*
 * Runs a countdown that moves only when `CustomUpdate` is called.
 */
#include "framework/advertising/editor/SimpleTimer.h"

#include "platform/math/Math.h"

namespace framework::advertising {

void SimpleTimer::ResetTimer(float duration, Callback<> completeCallback)
{
    remainingTime_ = duration;
    completeCallback_ = std::move(completeCallback);
    if (Approximately(duration, 0)) {
        remainingTime_ = 0;
        completeCallback_();
    }
}

void SimpleTimer::CustomUpdate(float deltaTime)
{
    if (remainingTime_ <= 0)
        return;
    // Stopping at exactly 0 makes the comparison below reliable: 0.5 left and a step of 0.7 give
    // 0, not -0.2.
    remainingTime_ = std::max(remainingTime_ - deltaTime, 0.0f);
    if (remainingTime_ == 0)
        completeCallback_();
}

} // namespace framework::advertising
