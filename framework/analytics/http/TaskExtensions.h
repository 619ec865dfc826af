#pragma once

#include "framework/Vocabulary.h"
#include "platform/tasks/Task.h"

namespace framework::analytics::TaskExtensions {

/// A thread's queue of work. Only the main thread has one.
struct SynchronizationContext {
    void Post(Callback<> action) const { Tasks::PostToMainThread(std::move(action)); }
};

/// Cancellation ends it early, as a success.
Task<> DelayWithoutException(int millisecondsTimeout, CancellationToken token);
/// Looks once a second.
Task<> WaitForInternetReachableAsync(CancellationToken token);

/// On any other thread than the main one it logs an error and throws `EmptyRefError`.
SynchronizationContext GetSynchronizationContext();

/// Calls `action` with copies of the arguments at the next pump. An empty action is ignored, on any thread.
template <class... Args>
void PostToOnEngineThread(const Callback<Args...>& action, std::decay_t<Args>... args)
{
    if (action)
        GetSynchronizationContext().Post(Unowned([action, args...] { action(args...); }));
}

} // namespace framework::analytics::TaskExtensions
