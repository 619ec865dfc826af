#pragma once

#include "framework/core/scheduling/IScheduler.h"
#include "framework/core/startup/IInitializableService.h"
#include "platform/scene/Component.h"

#include <mutex>

namespace framework::core {

/// The scheduler. It is updated by the engine every frame, paused or not.
class Scheduler final : public Component, public IScheduler {
public:
    using InitQueueService = InitQueueServiceAttribute<-250, IScheduler>;

    /// The registered scheduler or, when there is none yet, one made for the purpose; it then stays in use.
    /// The first call must come from the main thread.
    static IScheduler& Instance();
    static IScheduler* InstanceIfExist();

    using IScheduler::CallMethodWithDelay;

    void ScheduleMethod(SchedulerTarget target, Callback<> selector, float interval = 0,
                        bool unscaled = false) override;
    SchedulerTaskPtr CallMethodWithDelay(SchedulerTarget target, Callback<> selector, float delay,
                                         bool unscaled = false) override;
    void UnscheduleAllMethodForTarget(SchedulerTarget target) override;
    void UnscheduleMethod(SchedulerTarget target, const Callback<>& selector) override;
    void UnscheduleTask(const SchedulerTaskPtr& task) override;
    void PauseMethod(SchedulerTarget target, const Callback<>& selector) override;
    void UnpauseMethod(SchedulerTarget target, const Callback<>& selector) override;
    void PauseAllMethodForTarget(SchedulerTarget target) override;
    void UnpauseAllMethodForTarget(SchedulerTarget target) override;

private:
    using TaskList = std::vector<SchedulerTaskPtr>;

    void OnUpdate() override;
    /// Moves the booked tasks in and the cancelled ones out, and gives the active ones.
    TaskList ApplyPendingChanges();
    void Advance(const SchedulerTaskPtr& task, float deltaTime);
    void Add(SchedulerTaskPtr task);
    /// The target's active and pending tasks, except those queued for removal; with a selector, only those calling it.
    TaskList Find(const SchedulerTarget& target, const Callback<>* selector = nullptr);

    /// Guards the three lists: bookings come from any thread.
    std::mutex lock_;
    TaskList schedulers_;
    TaskList addList_;
    TaskList removeList_;
};

} // namespace framework::core
