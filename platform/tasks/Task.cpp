/*
 * Runs work on one worker thread and brings the results back to the main thread. Finishing a task
 * hands its continuations to the main thread, directly when already there and otherwise through
 * the mailbox that Pump empties. A coroutine awaiting a task is parked in the mailbox under a
 * serial number until its continuation takes it out. Shutdown drains the worker first, then closes
 * the mailbox and destroys the coroutines still parked.
 */
#include "platform/tasks/Task.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <thread>

namespace platform {
namespace {

const std::thread::id mainThread = std::this_thread::get_id();

/// One thread that works through a queue. With only one, the order of results never depends on timing.
class Worker {
public:
    ~Worker() { Stop(); }

    void Enqueue(std::function<void()> work)
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
        ++unfinished_;
        // The thread starts with the first work, and again if work arrives after Stop has moved
        // the old thread out.
        if (!thread_.joinable())
            thread_ = std::thread(&Worker::Run, this);
        changed_.notify_all();
    }

    void WaitUntilIdle()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return unfinished_ == 0; });
    }

    void Stop()
    {
        // Lets all queued work finish first, so calling this from work on the worker itself would
        // wait forever. Moving `thread_` out under the lock is the signal to leave; the join comes
        // after unlocking because Run needs the mutex to return.
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return unfinished_ == 0; });
        std::thread thread = std::move(thread_);
        changed_.notify_all();
        lock.unlock();
        if (thread.joinable())
            thread.join();
    }

private:
    void Run()
    {
        std::unique_lock lock(mutex_);
        // A new thread cannot take itself for dismissed: it first needs the mutex, which Enqueue
        // holds until `thread_` is assigned.
        const auto isDismissed = [this] { return thread_.get_id() != std::this_thread::get_id(); };
        while (true) {
            changed_.wait(lock, [&] { return isDismissed() || !queue_.empty(); });
            if (isDismissed())
                return;
            std::function<void()> work = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            // The work and its captures are destroyed here, outside the lock and before the count
            // drops, so they are gone when WaitUntilIdle returns.
            Guarded(std::exchange(work, nullptr));
            lock.lock();
            --unfinished_;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> queue_;
    // Counts queued and running work; an empty queue alone would look idle while the last item
    // still runs.
    int unfinished_ = 0;
    std::thread thread_;
};

struct PendingDelay {
    double due;
    int bookedInFrame;
    TaskSource<> source;
};

/// What waits for the main thread.
struct Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
    std::vector<PendingDelay> delays;
    /// Suspended task coroutines by serial number; those left at shutdown are destroyed.
    std::map<std::uint64_t, std::coroutine_handle<>> suspended;
    std::uint64_t lastSerial = 0;
    // The frame of the latest Pump, used for delays booked on other threads.
    int frame = 0;
    bool isClosed = false;
};

Mailbox& TheMailbox()
{
    // Never destroyed: other threads and dying statics may still finish tasks.
    static Mailbox& mailbox = *new Mailbox;
    return mailbox;
}

Worker& TheWorker()
{
    static Worker worker;
    return worker;
}

void Post(std::function<void()> function)
{
    Mailbox& mailbox = TheMailbox();
    const std::lock_guard lock(mailbox.mutex);
    mailbox.posted.push_back(std::move(function));
}

void RunOnMainThread(std::function<void()> function)
{
    if (Tasks::IsMainThread())
        Guarded(function);
    else
        Post(std::move(function));
}

void ResumeSuspended(std::uint64_t serial, const Lifetime& owner)
{
    Mailbox& mailbox = TheMailbox();
    std::unique_lock lock(mailbox.mutex);
    // Taking the entry out under the lock gives the coroutine to one caller only; a serial already
    // taken is ignored. Resuming happens unlocked, since the coroutine may await again and need
    // this mutex.
    const auto entry = mailbox.suspended.extract(serial);
    const bool isWanted = !mailbox.isClosed && !owner.HasEnded();
    lock.unlock();
    if (entry && isWanted)
        entry.mapped().resume();
    else if (entry)
        entry.mapped().destroy();
}

TaskStatus StatusOf(const std::exception_ptr& error)
{
    if (!error)
        return TaskStatus::Succeeded;
    try {
        std::rethrow_exception(error);
    } catch (const TaskCancelled&) {
        return TaskStatus::Cancelled;
    } catch (...) {
        return TaskStatus::Failed;
    }
}

} // namespace

void detail::TaskStateBase::Finish(std::exception_ptr error)
{
    std::unique_lock lock(mutex_);
    error_ = std::move(error);
    // Stored after `error_`, so whoever sees the end status finds the error in place. The
    // continuations run unlocked and may use this state again.
    status_.store(StatusOf(error_), std::memory_order_release);
    auto continuations = std::exchange(continuations_, {});
    lock.unlock();
    for (auto& continuation : continuations)
        RunOnMainThread(std::move(continuation));
}

void detail::TaskStateBase::Continue(std::function<void()> continuation)
{
    std::unique_lock lock(mutex_);
    // Checked under the mutex that Finish holds, so a continuation cannot be added just after
    // Finish has collected the list.
    if (Status() == TaskStatus::Running) {
        continuations_.push_back(std::move(continuation));
        return;
    }
    lock.unlock();
    RunOnMainThread(std::move(continuation));
}

void detail::TaskStateBase::Await(std::coroutine_handle<> frame, const Lifetime& owner)
{
    Mailbox& mailbox = TheMailbox();
    std::unique_lock lock(mailbox.mutex);
    const std::uint64_t serial = ++mailbox.lastSerial;
    // Parked before Continue, which may resume or destroy the frame before it returns. The
    // continuation holds a serial, not the handle, because shutdown may destroy the frame first.
    mailbox.suspended[serial] = frame;
    lock.unlock();
    Continue([serial, owner] { ResumeSuspended(serial, owner); });
}

void detail::TaskStateBase::ThrowUnlessSucceeded() const
{
    if (Status() == TaskStatus::Running)
        throw std::logic_error("The task has not ended yet");
    if (error_)
        std::rethrow_exception(error_);
}

void TaskBase::Then(Callback<> callback) const
{
    // The callback may run at once and destroy this task object; the local copy keeps the state
    // alive.
    const auto state = state_;
    state->Continue(std::move(callback));
}

void TaskBase::Forget() const
{
    state_->Continue([state = state_] {
        if (state->Status() == TaskStatus::Failed)
            std::rethrow_exception(state->Error());
    });
}

void CancellationToken::ThrowIfCancelled() const
{
    if (IsCancelled())
        throw TaskCancelled();
}

void CancellationToken::OnCancelled(Callback<> callback) const
{
    if (signal_)
        signal_->Then(std::move(callback));
}

CancellationToken CancellationSource::Token() const
{
    CancellationToken token;
    token.signal_ = signal_.GetTask();
    return token;
}

Task<> Tasks::Completed()
{
    co_return;
}

Task<> Tasks::Delay(int milliseconds, CancellationToken token)
{
    const TaskSource<> source;
    // Comes before the lock: for a token already cancelled, this can post to the mailbox at once,
    // which takes the same mutex.
    token.OnCancelled(Unowned([source] { source.SetCancelled(); }));
    Mailbox& mailbox = TheMailbox();
    const std::lock_guard lock(mailbox.mutex);
    const int frame = IsMainThread() ? Time::FrameCount() : mailbox.frame;
    mailbox.delays.push_back({Time::RealTimeSinceStartup() + milliseconds / 1000.0, frame, source});
    return source.GetTask();
}

Task<> Tasks::Yield()
{
    const TaskSource<> source;
    Post([source] { source.SetResult(); });
    return source.GetTask();
}

Task<> Tasks::WhenAll(std::vector<Task<>> tasks)
{
    std::exception_ptr firstError;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // The first error in list order, not in time, is thrown, and only after every task has
            // ended.
            firstError = firstError ? firstError : std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

void Tasks::PostToMainThread(Callback<> callback)
{
    Post(std::move(callback));
}

bool Tasks::IsMainThread()
{
    return std::this_thread::get_id() == mainThread;
}

void Tasks::Pump()
{
    Mailbox& mailbox = TheMailbox();
    std::unique_lock lock(mailbox.mutex);
    // Functions posted while these run wait for the next Pump.
    const auto posted = std::exchange(mailbox.posted, {});
    mailbox.frame = Time::FrameCount();
    const double now = Time::RealTimeSinceStartup();
    const auto isWaiting = [&](const PendingDelay& delay) {
        // Delay(0) booked in frame 7 is kept in frame 7 and ends in a later one. A cancelled delay
        // is already done and leaves the list early.
        return !delay.source.GetTask().IsDone() && (delay.due > now || delay.bookedInFrame == mailbox.frame);
    };
    const auto ended = std::ranges::stable_partition(mailbox.delays, isWaiting);
    // Copied out because continuations may book new delays. Due delays end in the order of
    // booking, not of due time.
    const std::vector<PendingDelay> due(ended.begin(), ended.end());
    mailbox.delays.erase(ended.begin(), ended.end());
    lock.unlock();

    for (const auto& function : posted)
        Guarded(function);
    for (const PendingDelay& delay : due)
        delay.source.SetResult();
}

void Tasks::WaitForWorkers()
{
    TheWorker().WaitUntilIdle();
}

void Tasks::Enqueue(std::function<void()> work)
{
    TheWorker().Enqueue(std::move(work));
}

void Tasks::Shutdown()
{
    TheWorker().Stop();
    Mailbox& mailbox = TheMailbox();
    std::unique_lock lock(mailbox.mutex);
    mailbox.isClosed = true;
    while (!mailbox.suspended.empty()) {
        // Looked up afresh each round, as destroying a frame can change the map. With the mailbox
        // closed, ResumeSuspended destroys instead of resuming.
        const std::uint64_t serial = mailbox.suspended.begin()->first;
        lock.unlock();
        ResumeSuspended(serial, {});
        lock.lock();
    }
    // What is left is dropped without being run; the locals die after the unlock, so their
    // destructors may use the mailbox.
    const auto posted = std::exchange(mailbox.posted, {});
    const auto delays = std::exchange(mailbox.delays, {});
    lock.unlock();
}

} // namespace platform
