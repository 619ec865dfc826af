/*
 * Drives coroutines from one shared list, with a pass for each phase of a frame. Run looks at a
 * routine's innermost wait and, when that is over, resumes the routine up to its next wait. A
 * routine that awaits another holds it in its promise and goes on only when that one has ended.
 * Ended, stopped and ownerless routines leave the list after the pass.
 */
#include "platform/tasks/Routine.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <vector>

namespace platform {

struct detail::RunningRoutine {
    Routine routine;
    Lifetime owner;
    int lastStepFrame = -1;
    bool stopped = false;

    bool IsRunning() const { return !stopped && !owner.HasEnded(); }

    void Step()
    {
        lastStepFrame = Time::FrameCount();
        // Stays false when the step throws, so a failed routine counts as ended.
        bool goesOn = false;
        Guarded([&] { goesOn = routine.Step(); });
        stopped |= !goesOn;
    }

    /// Whether the wait ends in this frame's update.
    bool AdvanceWait(Wait& wait)
    {
        // A routine started or stepped in frame 7 is not due again in frame 7's update, and that
        // frame's time is not taken off its wait.
        if (lastStepFrame == Time::FrameCount())
            return false;
        switch (wait.kind) {
        case Wait::Kind::NextFrame:
            return true;
        case Wait::Kind::Seconds:
            // Counts down in the stored wait itself: 0.05 s at 0.02 s a frame ends in the third
            // update.
            return (wait.seconds -= Time::DeltaTime()) <= 0;
        case Wait::Kind::RealSeconds:
            return (wait.seconds -= Time::UnscaledDeltaTime()) <= 0;
        case Wait::Kind::Condition:
            try {
                return wait.condition();
            } catch (...) {
                Log::CurrentException();
                stopped = true;
                return false;
            }
        default:
            return false;
        }
    }
};

namespace {

std::vector<std::shared_ptr<detail::RunningRoutine>> running;

} // namespace

Wait NextFrame()
{
    return {};
}

Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame};
}

Wait NextFixedStep()
{
    return {Wait::Kind::FixedStep};
}

Wait WaitSeconds(float seconds)
{
    return {Wait::Kind::Seconds, seconds};
}

Wait WaitRealSeconds(float seconds)
{
    return {Wait::Kind::RealSeconds, seconds};
}

Wait WaitUntil(std::function<bool()> condition)
{
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    // `handle_` has its new value before `old` destroys the previous coroutine on return. Moving a
    // routine onto itself leaves it as it was.
    Routine old(std::exchange(handle_, std::exchange(other.handle_, {})));
    return *this;
}

Routine::~Routine()
{
    if (handle_)
        handle_.destroy();
}

bool Routine::Step()
{
    if (IsDone())
        return false;
    promise_type& promise = handle_.promise();
    // The inner routine takes the step while it lasts. Once it ends, the outer one resumes within
    // the same call.
    if (promise.inner.Step())
        return true;
    handle_.resume();
    if (promise.error)
        std::rethrow_exception(std::exchange(promise.error, nullptr));
    return !handle_.done();
}

Wait& Routine::CurrentWait()
{
    promise_type& promise = handle_.promise();
    return promise.inner.IsDone() ? promise.wait : promise.inner.CurrentWait();
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Wait& next)
{
    wait = next;
    return {next.kind == Wait::Kind::Condition && next.condition()};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine&& routine)
{
    inner = std::move(routine);
    // The inner routine starts at once. If it ends without waiting, the outer one does not pause
    // at all.
    return {!inner.Step()};
}

bool RoutineHandle::IsRunning() const
{
    const auto routine = routine_.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const
{
    if (const auto routine = routine_.lock())
        routine->stopped = true;
}

bool RoutineHandle::operator==(const RoutineHandle& other) const
{
    // Compares ownership rather than locked pointers, so handles to different ended routines stay
    // different.
    return !routine_.owner_before(other.routine_) && !other.routine_.owner_before(routine_);
}

RoutineHandle Routines::Start(const Trackable* owner, Routine routine)
{
    const RoutineHandle handle = Add(*owner, std::move(routine));
    RunFirstStep(handle);
    return handle;
}

RoutineHandle Routines::Add(const Trackable& owner, Routine routine)
{
    RoutineHandle handle;
    handle.routine_ = running.emplace_back(std::make_shared<detail::RunningRoutine>(std::move(routine), owner.Life()));
    return handle;
}

void Routines::RunFirstStep(const RoutineHandle& handle)
{
    // Needs a routine that is still in the list; the locked pointer keeps it alive even if its own
    // step empties the list.
    handle.routine_.lock()->Step();
}

void Routines::Run(Phase phase)
{
    // Routines started during the pass are not in this copy, so each is stepped at most once in it.
    const auto pass = running;
    for (const auto& routine : pass) {
        if (!routine->IsRunning())
            continue;
        Wait& wait = routine->routine.CurrentWait();
        const Wait::Kind due = phase == Phase::FixedStep ? Wait::Kind::FixedStep : Wait::Kind::EndOfFrame;
        if (phase == Phase::Update ? routine->AdvanceWait(wait) : wait.kind == due)
            routine->Step();
    }
    std::erase_if(running, [](const auto& routine) { return !routine->IsRunning(); });
}

void Routines::StopAll()
{
    // The list is emptied before the routines die, so destructors in their frames that start or
    // stop routines do not touch a list being cleared.
    std::exchange(running, {}).clear();
}

} // namespace platform
