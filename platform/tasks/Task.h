#pragma once

#include "platform/core/Callback.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

namespace platform {

enum class TaskStatus { Running, Succeeded, Failed, Cancelled };

/// Thrown by awaiting a cancelled task. A task that ends with it counts as cancelled.
struct TaskCancelled : std::runtime_error {
    TaskCancelled() : std::runtime_error("A task was canceled.") {}
};

namespace detail {

class TaskStateBase {
public:
    virtual ~TaskStateBase() = default;

    TaskStatus Status() const { return status_.load(std::memory_order_acquire); }
    const std::exception_ptr& Error() const { return error_; }
    /// Only the first caller gets true, and it must go on to `Finish`.
    bool Claim() { return !claimed_.exchange(true); }
    void Finish(std::exception_ptr error);
    void Continue(std::function<void()> continuation);
    /// Resumes `frame` when this task ends, or destroys it if its owner or the engine has gone by then.
    void Await(std::coroutine_handle<> frame, const Lifetime& owner);
    void ThrowUnlessSucceeded() const;

private:
    std::mutex mutex_;
    std::atomic<bool> claimed_ = false;
    std::atomic<TaskStatus> status_ = TaskStatus::Running;
    std::exception_ptr error_;
    std::vector<std::function<void()>> continuations_;
};

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskState : TaskStateBase {
    std::optional<TaskValue<T>> value;
};

template <class T>
struct TaskPromise;

} // namespace detail

/// What every task offers, whatever its result.
class TaskBase {
public:
    TaskStatus Status() const { return state_->Status(); }
    bool IsDone() const { return Status() != TaskStatus::Running; }
    /// Why a task that is done failed or was cancelled; otherwise null.
    std::exception_ptr Error() const { return IsDone() ? state_->Error() : nullptr; }

    /// Calls back on the main thread when the task ends in any way; at once when it has ended.
    void Then(Callback<> callback) const;
    /// For a task that nobody awaits: logs its failure, if it fails.
    void Forget() const;

protected:
    explicit TaskBase(std::shared_ptr<detail::TaskStateBase> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::TaskStateBase> state_;
};

/// A result that comes later; copies share it. A coroutine that returns a task starts at once, and after each
/// `co_await` goes on on the main thread (inline when the awaited task is already done). When the coroutine is a
/// method of a `Trackable` that dies meanwhile, it is not resumed and its task is cancelled.
template <class T = void>
class Task : public TaskBase {
public:
    using promise_type = detail::TaskPromise<T>;

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : TaskBase(std::move(state)) {}

    /// The value of a task that has succeeded; throws its error otherwise. It never blocks.
    T Result() const
    {
        state_->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>)
            return *static_cast<detail::TaskState<T>&>(*state_).value;
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const
    {
        // The frame, and this task in it, may be gone before the call returns.
        const auto state = state_;
        state->Await(frame, frame.promise().owner);
    }
    T await_resume() const { return Result(); }
};

/// The producing side of a task; copies share it. Only the first outcome counts, and it may come from any thread.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(state_); }

    bool SetResult(detail::TaskValue<T> value = {}) const
    {
        const auto state = state_;
        if (!state->Claim())
            return false;
        state->value.emplace(std::move(value));
        state->Finish(nullptr);
        return true;
    }
    bool SetError(std::exception_ptr error) const
    {
        const auto state = state_;
        if (!state->Claim())
            return false;
        state->Finish(std::move(error));
        return true;
    }
    bool SetCancelled() const { return SetError(std::make_exception_ptr(TaskCancelled())); }

private:
    std::shared_ptr<detail::TaskState<T>> state_ = std::make_shared<detail::TaskState<T>>();
};

namespace detail {

template <class T>
struct TaskPromiseBase {
    TaskPromiseBase() = default;
    template <class Self, class... Rest>
    explicit TaskPromiseBase(Self& self, Rest&...)
    {
        if constexpr (std::is_base_of_v<Trackable, Self>)
            owner = LifetimeOf(self);
    }
    ~TaskPromiseBase()
    {
        if (!source.GetTask().IsDone())
            source.SetCancelled();
    }

    Task<T> get_return_object() { return source.GetTask(); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { source.SetError(std::current_exception()); }

    TaskSource<T> source;
    Lifetime owner;
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    using TaskPromiseBase<T>::TaskPromiseBase;
    void return_value(T value) { this->source.SetResult(std::move(value)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    using TaskPromiseBase<void>::TaskPromiseBase;
    void return_void() { source.SetResult(); }
};

} // namespace detail

/// Lets work learn that it is no longer wanted. A default-made token is never cancelled.
class CancellationToken {
public:
    bool IsCancelled() const { return signal_ && signal_->IsDone(); }
    void ThrowIfCancelled() const;
    /// Calls back on the main thread on cancellation; at once when already cancelled.
    void OnCancelled(Callback<> callback) const;

private:
    friend class CancellationSource;
    std::optional<Task<>> signal_;
};

class CancellationSource {
public:
    CancellationToken Token() const;
    bool IsCancelled() const { return signal_.GetTask().IsDone(); }
    void Cancel() const { signal_.SetResult(); }

private:
    TaskSource<> signal_;
};

/// Ways to make tasks, and the road between the worker and the main thread.
class Tasks {
public:
    static Task<> Completed();
    template <class T>
    static Task<T> FromResult(T value)
    {
        const TaskSource<T> source;
        source.SetResult(std::move(value));
        return source.GetTask();
    }

    /// Runs `function` on the worker thread, after the work queued before it. It should own what it uses, and must
    /// not wait long: blocking transfers have threads of their own.
    template <class F, class T = std::invoke_result_t<F&>>
    static Task<T> Run(F function)
    {
        const TaskSource<T> source;
        Enqueue([source, function = std::move(function)]() mutable {
            try {
                if constexpr (std::is_void_v<T>) {
                    function();
                    source.SetResult();
                } else {
                    source.SetResult(function());
                }
            } catch (...) {
                source.SetError(std::current_exception());
            }
        });
        return source.GetTask();
    }

    /// Ends in the first frame after that much real time. Any thread.
    static Task<> Delay(int milliseconds, CancellationToken token = {});
    /// Ends at the next pump, which is at most a frame away.
    static Task<> Yield();
    /// Ends when all have ended, with the first error in list order if there is one.
    static Task<> WhenAll(std::vector<Task<>> tasks);

    /// Calls back at the next pump. Any thread.
    static void PostToMainThread(Callback<> callback);
    static bool IsMainThread();
    /// Runs what was posted and the delays that are due. The engine does this once a frame.
    static void Pump();
    /// Blocks until the worker has nothing left to do.
    static void WaitForWorkers();

private:
    friend class Engine;
    static void Enqueue(std::function<void()> work);
    static void Shutdown();
};

} // namespace platform
