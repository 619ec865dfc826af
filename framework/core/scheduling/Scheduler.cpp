/*
 * Runs booked calls from OnUpdate. Bookings wait in addList_ and cancellations in removeList_;
 * each update merges both into schedulers_ under lock_, then advances a copy of that list without
 * the lock. The lists share their tasks, so a change made to a task through Find also reaches the
 * copy being walked.
 */
#include "framework/core/scheduling/Scheduler.h"

#include "framework/core/Errors.h"
#include "framework/core/debug/CustomDebug.h"
#include "framework/core/services/Services.h"
#include "platform/core/Time.h"
#include "platform/core/TypeName.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/tasks/Task.h"

#include <algorithm>

namespace framework::core {
namespace {

// Held during lookup and creation, so that two threads cannot each make a scheduler. Nothing
// called there may use Instance, because a std::mutex cannot be locked twice by one thread.
std::mutex instanceLock;
Ref<IScheduler> instance;

IScheduler& FindOrCreateScheduler()
{
    if (IScheduler* registered = Services::GetService<IScheduler>())
        return *registered;
    if (Engine::IsShuttingDown()) {
        // No frame is left to run in, so late bookings go to a scheduler outside the scene.
        static Scheduler stopped;
        return stopped;
    }
    // The exception leaves `instance` empty, so a later call on the main thread can still create
    // the scheduler.
    if (!Tasks::IsMainThread())
        throw InvalidOperationError("The scheduler must first be used on the main thread.");
    SceneObject& object = SceneObject::Create("Scheduler");
    object.KeepAcrossScenes();
    return object.Add<Scheduler>();
}

} // namespace

float SchedulerTask::GetRemainingTime() const
{
    // A long frame can leave more time elapsed than one interval: with interval 1 and elapsed 2.5
    // the result is 0, not -1.5.
    return Clamp(interval - elapsed, 0.0f, interval);
}

IScheduler& Scheduler::Instance()
{
    const std::scoped_lock lock(instanceLock);
    if (!instance)
        instance = &FindOrCreateScheduler();
    return *instance;
}

IScheduler* Scheduler::InstanceIfExist()
{
    const std::scoped_lock lock(instanceLock);
    return instance;
}

void Scheduler::ScheduleMethod(SchedulerTarget target, Callback<> selector, float interval, bool unscaled)
{
    // Find leaves out tasks that await removal, so a method canceled and booked again before the
    // next update gets a new task.
    const TaskList existing = Find(target, &selector);
    for (const SchedulerTaskPtr& task : existing) {
        CustomDebug::Log(fmt::format("Scheduler: update interval for method {} from: {} to: {}",
                                     FullTypeName(typeid(task->method)), task->interval, interval));
        task->elapsed = 0;
        task->interval = interval;
    }
    if (existing.empty())
        Add(std::make_shared<SchedulerTask>(SchedulerTask{target, std::move(selector), interval, unscaled, false}));
}

SchedulerTaskPtr Scheduler::CallMethodWithDelay(SchedulerTarget target, Callback<> selector, float delay, bool unscaled)
{
    // Earlier bookings are not searched: the same method booked twice runs twice.
    auto task = std::make_shared<SchedulerTask>(SchedulerTask{target, std::move(selector), delay, unscaled, true});
    Add(task);
    return task;
}

void Scheduler::UnscheduleAllMethodForTarget(SchedulerTarget target)
{
    // Find has released the lock when it returns its copy, so UnscheduleTask can take it for each
    // task.
    for (const SchedulerTaskPtr& task : Find(target))
        UnscheduleTask(task);
}

void Scheduler::UnscheduleMethod(SchedulerTarget target, const Callback<>& selector)
{
    for (const SchedulerTaskPtr& task : Find(target, &selector))
        UnscheduleTask(task);
}

void Scheduler::UnscheduleTask(const SchedulerTaskPtr& task)
{
    const std::scoped_lock lock(lock_);
    // The current walk does not look at this list, so a task canceled by an earlier one in the
    // same update still gets its turn.
    removeList_.push_back(task);
}

void Scheduler::PauseMethod(SchedulerTarget target, const Callback<>& selector)
{
    // Takes effect at once, even for a task later in the current walk. The elapsed time is kept,
    // so the wait resumes where it stopped.
    for (const SchedulerTaskPtr& task : Find(target, &selector))
        task->paused = true;
}

void Scheduler::UnpauseMethod(SchedulerTarget target, const Callback<>& selector)
{
    for (const SchedulerTaskPtr& task : Find(target, &selector))
        task->paused = false;
}

void Scheduler::PauseAllMethodForTarget(SchedulerTarget target)
{
    for (const SchedulerTaskPtr& task : Find(target))
        task->paused = true;
}

void Scheduler::UnpauseAllMethodForTarget(SchedulerTarget target)
{
    for (const SchedulerTaskPtr& task : Find(target))
        task->paused = false;
}

void Scheduler::OnUpdate()
{
    // The walk goes over a copy, so that the tasks it runs may book, find and cancel under the lock.
    const TaskList active = ApplyPendingChanges();
    const float deltaTime = Time::DeltaTime();
    const float unscaledDeltaTime = Time::UnscaledDeltaTime();
    for (const SchedulerTaskPtr& task : active)
        Advance(task, task->isNeedUnscaledDeltaTime ? unscaledDeltaTime : deltaTime);
}

Scheduler::TaskList Scheduler::ApplyPendingChanges()
{
    const std::scoped_lock lock(lock_);
    // Additions go first, so that a task booked and canceled between two updates is found and
    // erased. In the other order it would stay and run.
    schedulers_.insert(schedulers_.end(), addList_.begin(), addList_.end());
    addList_.clear();
    for (const SchedulerTaskPtr& task : removeList_)
        if (const auto found = std::ranges::find(schedulers_, task); found != schedulers_.end())
            schedulers_.erase(found);
    removeList_.clear();
    return schedulers_;
}

void Scheduler::Advance(const SchedulerTaskPtr& task, float deltaTime)
{
    // Comes before the pause check, so that paused tasks of a dead target are dropped too.
    if (!task->target.IsAlive() || !task->method) {
        UnscheduleTask(task);
        return;
    }
    if (task->paused)
        return;
    task->elapsed += deltaTime;
    if (task->elapsed < task->interval)
        return;
    // The excess carries over to keep the period from drifting: interval 1 and elapsed 1.04 leave
    // 0.04. There is one call per update at most, so after a frame of 3.5 the missed calls follow
    // in the next updates.
    task->elapsed -= task->interval;
    // Marked before the call, so that the method can book itself anew without finding this task,
    // and so that an exception from it does not leave the task to run again.
    if (task->autoRemove)
        UnscheduleTask(task);
    task->method();
}

void Scheduler::Add(SchedulerTaskPtr task)
{
    const std::scoped_lock lock(lock_);
    addList_.push_back(std::move(task));
}

Scheduler::TaskList Scheduler::Find(const SchedulerTarget& target, const Callback<>* selector)
{
    const std::scoped_lock lock(lock_);
    const auto matches = [&](const SchedulerTaskPtr& task) {
        return task->target == target && (!selector || task->method == *selector) &&
               std::ranges::find(removeList_, task) == removeList_.end();
    };
    TaskList found;
    std::ranges::copy_if(schedulers_, std::back_inserter(found), matches);
    // Bookings not yet merged count as well, so they can be paused, canceled or rescheduled before
    // their first update.
    std::ranges::copy_if(addList_, std::back_inserter(found), matches);
    return found;
}

} // namespace framework::core
