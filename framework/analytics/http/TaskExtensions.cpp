/*
 * Builds awaitable waits on `Tasks::Delay`, and hands out the main thread's queue only to callers
 * already on that thread.
 */
#include "framework/analytics/http/TaskExtensions.h"

#include "platform/core/Log.h"
#include "platform/device/Application.h"

namespace framework::analytics::TaskExtensions {

Task<> DelayWithoutException(int millisecondsTimeout, CancellationToken token)
{
    if (token.IsCancelled())
        return Tasks::Completed();
    const TaskSource<> ended;
    // The continuation completes `ended` with a result however the delay ended, which is how a
    // cancelled delay becomes a success.
    Tasks::Delay(millisecondsTimeout, std::move(token)).Then(Unowned([ended] { ended.SetResult(); }));
    return ended.GetTask();
}

Task<> WaitForInternetReachableAsync(CancellationToken token)
{
    // Tested before the first pause, so a device already online does not wait at all.
    while (!Application::IsOnline()) {
        const Task<> pause = Tasks::Delay(1000, token);
        co_await pause;
    }
}

SynchronizationContext GetSynchronizationContext()
{
    if (Tasks::IsMainThread())
        return {};
    constexpr const char* kMessage = "Current SynchronizationContext is null.";
    Log::Error(kMessage);
    throw EmptyRefError(kMessage);
}

} // namespace framework::analytics::TaskExtensions
