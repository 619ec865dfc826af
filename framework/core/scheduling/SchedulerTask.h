#pragma once

#include "framework/Vocabulary.h"

#include <memory>

namespace framework::core {

/// The owner by which scheduled calls are found, paused and cancelled: a `Trackable`, or an interface of one.
class SchedulerTarget {
public:
    SchedulerTarget(std::nullptr_t) {}

    template <class Owner>
    SchedulerTarget(const Owner* owner) : life_(owner ? LifetimeOf(*owner) : Lifetime())
    {}

    bool IsAlive() const { return life_.HasOwner() && !life_.HasEnded(); }
    bool operator==(const SchedulerTarget&) const = default;

private:
    Lifetime life_;
};

/// One booked call. It never runs without a living target.
struct SchedulerTask {
    float GetRemainingTime() const;

    SchedulerTarget target;
    Callback<> method;
    /// The delay of a one-shot task, the period of a repeating one.
    float interval = 0;
    bool isNeedUnscaledDeltaTime = false;
    /// True for a one-shot task.
    bool autoRemove = false;
    float elapsed = 0;
    bool paused = false;
};

using SchedulerTaskPtr = std::shared_ptr<SchedulerTask>;

} // namespace framework::core
