#pragma once

#include "framework/core/scheduling/SchedulerTask.h"

namespace framework::core {

/// Delayed and repeating calls on the main thread, on game time or, when `unscaled`, on real time. Bookings and
/// cancellations take effect at the next update. Only `CallMethodWithDelay` may be called from other threads.
class IScheduler {
public:
    virtual ~IScheduler() = default;

    /// A repeating call; with interval 0, at every update. Booking the same method again restarts its period.
    virtual void ScheduleMethod(SchedulerTarget target, Callback<> selector, float interval = 0,
                                bool unscaled = false) = 0;

    /// A single call. With delay 0 it runs at the next update, even while the game is paused.
    virtual SchedulerTaskPtr CallMethodWithDelay(SchedulerTarget target, Callback<> selector, float delay,
                                                 bool unscaled = false) = 0;

    /// The same for a lambda or a method of the target, which then owns it.
    template <class Owner, class F>
    requires(!std::is_convertible_v<F, Callback<>>) SchedulerTaskPtr
        CallMethodWithDelay(Owner* target, F methodOrLambda, float delay, bool unscaled = false)
    {
        return CallMethodWithDelay(SchedulerTarget(target), Callback<>(target, std::move(methodOrLambda)), delay,
                                   unscaled);
    }

    virtual void UnscheduleAllMethodForTarget(SchedulerTarget target) = 0;
    virtual void UnscheduleMethod(SchedulerTarget target, const Callback<>& selector) = 0;
    /// Null and finished tasks are ignored.
    virtual void UnscheduleTask(const SchedulerTaskPtr& task) = 0;

    virtual void PauseMethod(SchedulerTarget target, const Callback<>& selector) = 0;
    virtual void UnpauseMethod(SchedulerTarget target, const Callback<>& selector) = 0;
    virtual void PauseAllMethodForTarget(SchedulerTarget target) = 0;
    virtual void UnpauseAllMethodForTarget(SchedulerTarget target) = 0;
};

} // namespace framework::core
