/*
 * Drives the scheduler through frames and simulated seconds and reads the order of calls from a
 * shared trace string. Bookings belong to a target, normally the fixture itself, and cancelling,
 * pausing and lifetime are applied per target. The expected strings fix when a change to the list
 * takes effect relative to the running update. The last test books from several threads while the
 * main thread keeps updating.
 */
#include "framework/core/scheduling/Scheduler.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/tasks/Task.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace framework::core {
namespace {

using tests::RunFrames;
using tests::RunSeconds;

/// What has run so far, in order.
std::string trace;

// Takes a copy of the text, since the callback runs long after the argument is gone.
Callback<> Note(std::string text)
{
    return Unowned([text] { trace += text; });
}

class Scheduling : public testing::Test, public Trackable {
protected:
    IScheduler& scheduler_ = Scheduler::Instance();
};

TEST_F(Scheduling, AtTimeScaleZeroOnlyUnscaledAndImmediateCallsRun)
{
    Time::SetScale(0);
    scheduler_.CallMethodWithDelay(this, Note("scaled "), 0.5f);
    scheduler_.CallMethodWithDelay(this, Note("unscaled "), 0.5f, true);
    // Books from inside a running call. After one frame the trace is still empty, so the nested
    // call waits for a later update even with a delay of 0.
    scheduler_.CallMethodWithDelay(
        this, [this] { scheduler_.CallMethodWithDelay(this, Note("nested "), 0); }, 0);
    RunFrames();
    EXPECT_EQ(trace, "");
    RunSeconds(1);
    EXPECT_EQ(trace, "nested unscaled ");
    Time::SetScale(1);
    RunSeconds(2);
    EXPECT_EQ(trace, "nested unscaled scaled ");
}

TEST_F(Scheduling, ARepeatingCallIsBookedOnceAndCatchesUpOneFrameAtATime)
{
    const Callback<> tick = Note("x");
    scheduler_.ScheduleMethod(this, tick, 9);
    // Booking the same pair again changes the interval and adds no second entry.
    scheduler_.ScheduleMethod(this, tick, 0.5f);
    // Makes one frame span two intervals. Only one run happens in that frame; the one still owed
    // follows in the next frames.
    Time::SetScale(72);
    RunFrames();
    EXPECT_EQ(trace, "x");
    Time::SetScale(1);
    RunFrames(5);
    EXPECT_EQ(trace, "xx");
}

TEST_F(Scheduling, ACallBookedAgainAfterBeingCancelledInTheSameFrameSurvives)
{
    const Callback<> tick = Note("x");
    scheduler_.ScheduleMethod(this, tick);
    RunFrames();
    scheduler_.UnscheduleMethod(this, tick);
    // The cancellation above must not swallow this new booking: one run before and two after give
    // three.
    scheduler_.ScheduleMethod(this, tick);
    RunFrames(2);
    EXPECT_EQ(trace, "xxx");
}

TEST_F(Scheduling, ACallThatCancelsTheNextAndBooksAnotherChangesTheListAtTheNextUpdate)
{
    const Callback<> second = Note("b");
    const Callback<> third = Note("c");
    const auto first = [&] {
        trace += "a";
        // Only the first run edits the list; later ones just leave their mark.
        if (trace != "a")
            return;
        scheduler_.UnscheduleMethod(this, second);
        scheduler_.ScheduleMethod(this, third);
    };
    scheduler_.ScheduleMethod(this, Unowned(first));
    scheduler_.ScheduleMethod(this, second);
    RunFrames();
    EXPECT_EQ(trace, "ab") << "the cancelled call still runs in this update, the booked one not yet";
    RunFrames(2);
    // After "ab", two updates without second and with third add "ac" each.
    EXPECT_EQ(trace, "abacac");
}

TEST_F(Scheduling, CancelledOrphanedAndPausedCallsDoNotRun)
{
    Trackable cancelled;
    scheduler_.CallMethodWithDelay(&cancelled, Note("cancelled"), 0);
    scheduler_.UnscheduleAllMethodForTarget(&cancelled);
    // The temporary owner dies at the end of this statement, before an update can run the call.
    scheduler_.CallMethodWithDelay(std::make_unique<Trackable>().get(), Note("orphan"), 0);
    scheduler_.CallMethodWithDelay(nullptr, Note("nobody's"), 0);
    const SchedulerTaskPtr task = scheduler_.CallMethodWithDelay(this, Note("resumed"), 2);
    RunSeconds(0.5f);
    scheduler_.PauseAllMethodForTarget(this);
    RunSeconds(3);
    // Half a second of the 2 has passed and the 3 paused seconds do not count, so 1.5 remain and
    // 1.6 more are enough.
    EXPECT_NEAR(task->GetRemainingTime(), 1.5f, 1e-3f);
    scheduler_.UnpauseAllMethodForTarget(this);
    RunSeconds(1.6f);
    EXPECT_EQ(trace, "resumed");
}

TEST_F(Scheduling, AOneShotRunsOnceOnASecondSchedulerAndAfterThrowing)
{
    const auto fail = [] {
        // Marked before the throw, so a retry in the later frames would show as a second x.
        trace += "x";
        throw std::runtime_error("broken");
    };
    SceneObject::Create("Second").Add<Scheduler>().CallMethodWithDelay(this, fail, 0);
    RunFrames(3);
    EXPECT_EQ(trace, "x");
}

TEST_F(Scheduling, PostsFromOtherThreadsAllRunOnTheMainThread)
{
    constexpr int kThreads = 4;
    constexpr int kPosts = 500;
    int runs = 0;
    std::atomic<int> posting = kThreads;
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&] {
            // runs is not atomic: the posted calls are meant to run on the main thread only, and
            // one that ran elsewhere would add 0 and spoil the total.
            for (int post = 0; post < kPosts; ++post)
                Scheduler::Instance().CallMethodWithDelay(
                    this, [&] { runs += Tasks::IsMainThread(); }, 0);
            --posting;
        });
    }
    const Trackable other;
    while (posting > 0) {
        // Keeps changing the list from the main thread while the others post, so both kinds of
        // access overlap.
        scheduler_.ScheduleMethod(&other, Note(""));
        scheduler_.PauseAllMethodForTarget(&other);
        scheduler_.UnscheduleAllMethodForTarget(&other);
        RunFrames();
    }
    // Picks up calls posted after the loop's last update but before the counter reached zero.
    RunFrames();
    EXPECT_EQ(runs, kThreads * kPosts);
}

} // namespace
} // namespace framework::core
