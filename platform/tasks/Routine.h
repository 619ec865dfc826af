#pragma once

#include "platform/core/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

/// What a routine can wait for. Build one with the functions below.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, FixedStep, Seconds, RealSeconds, Condition };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> condition;
};

Wait NextFrame();
/// After drawing. Begun at the end of a frame, it waits for the end of the next.
Wait EndOfFrame();
Wait NextFixedStep();
/// Scaled game time.
Wait WaitSeconds(float seconds);
Wait WaitRealSeconds(float seconds);
/// Tested once a frame, and at once: a condition that already holds does not wait.
Wait WaitUntil(std::function<bool()> condition);

/// Work spread over frames, written as a coroutine and run by `Component::StartRoutine`:
///
///     Routine Door::Open(float delay)
///     {
///         co_await WaitSeconds(delay);
///         co_await Swing(); // another routine, to its end
///     }
///
/// Take parameters by value. A capturing lambda cannot be a routine: its captures die at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool IsDone() const { return !handle_ || handle_.done(); }
    /// Runs to the next wait, whatever the current one asks for, and returns false when the routine has ended.
    /// An exception in the routine comes out of here.
    bool Step();
    Wait& CurrentWait();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

struct Routine::promise_type {
    struct Pause {
        bool skip;
        bool await_ready() const noexcept { return skip; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    Pause await_transform(const Wait& next);
    Pause await_transform(Routine&& routine);

    Wait wait;
    Routine inner;
    std::exception_ptr error;
};

namespace detail {
struct RunningRoutine;
}

/// Names one started routine. A handle to a routine that has ended does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// Safe from inside the routine, which then ends at its next wait.
    void Stop() const;
    bool operator==(const RoutineHandle& other) const;

private:
    friend class Routines;
    std::weak_ptr<detail::RunningRoutine> routine_;
};

/// Runs the started routines, on the main thread.
class Routines {
public:
    /// Runs `routine` to its first wait; it ends with `owner`. Components use `StartRoutine`.
    static RoutineHandle Start(const Trackable* owner, Routine routine);

private:
    friend class Component;
    friend class Engine;

    enum class Phase { FixedStep, Update, EndOfFrame };

    static RoutineHandle Add(const Trackable& owner, Routine routine);
    static void RunFirstStep(const RoutineHandle& handle);
    static void Run(Phase phase);
    static void StopAll();
};

} // namespace platform
