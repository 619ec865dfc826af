/*
 * Runs coroutines on a component and records the frame numbers at which they resume, to pin down
 * when waits end and what cuts them short. RunFrames drives routines and tasks alike, though a
 * task may do part of its work on another thread. The expected numbers count frames, so adding or
 * moving a RunFrames call shifts them.
 */
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/tasks/Task.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace tests;

namespace {

struct Worker : Component {
    std::vector<int> frames;

    void Mark() { frames.push_back(Time::FrameCount()); }

    Routine Inner()
    {
        co_await EndOfFrame();
        Mark();
        co_await EndOfFrame();
        Mark();
    }
    Routine Outer()
    {
        Mark();
        co_await Inner();
        co_await WaitSeconds(0.49f);
        Mark();
    }
    Routine Forever(int* count)
    {
        // The count goes up after a wait has ended, so 3 frames give 3. The routine writes to a
        // local of its caller and must have ended before that local goes.
        for (;; ++*count)
            co_await NextFrame();
    }
    // The parameter held is taken by value and lives in the coroutine's frame, so the caller's
    // use_count shows whether that frame has been freed.
    Task<bool> ResumesOnMainThread(std::shared_ptr<int> held)
    {
        const Task<bool> work = Tasks::Run([] { return Tasks::IsMainThread(); });
        const bool workedOnMain = co_await work;
        co_await Tasks::Delay(100);
        Mark();
        co_return !workedOnMain && Tasks::IsMainThread();
    }
};

Worker& MakeWorker()
{
    return SceneObject::Create("worker").Add<Worker>();
}

TEST(Routine, RunsToItsFirstWaitAndHonoursNestedWaitsOnScaledTime)
{
    Worker& worker = MakeWorker();
    worker.StartRoutine(worker.Outer());
    RunFrames(2);
    Time::SetScale(0);
    RunFrames(100);
    Time::SetScale(1);
    RunFrames(100);
    // 0 comes from before the first wait, 1 and 2 from Inner. The 100 frames at scale 0 add
    // nothing to the timed wait, so it ends 30 frames after frame 102, at 132.
    EXPECT_EQ(worker.frames, (std::vector{0, 1, 2, 132}));
}

TEST(Routine, EndsWithItsHandleItsObjectsActivityOrItsComponent)
{
    const std::function<void(Worker&, RoutineHandle)> endings[] = {
        [](Worker&, RoutineHandle handle) { handle.Stop(); },
        [](Worker& worker, RoutineHandle) { worker.GetObject().SetActive(false); },
        [](Worker& worker, RoutineHandle) { worker.DestroyImmediate(); },
    };
    for (const auto& end : endings) {
        Worker& worker = MakeWorker();
        int count = 0;
        const RoutineHandle handle = worker.StartRoutine(worker.Forever(&count));
        RunFrames(3);
        end(worker, handle);
        RunFrames(3);
        EXPECT_EQ(count, 3);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST(Task, ResumesOnTheMainThreadUnlessItsOwnerHasGone)
{
    const auto held = std::make_shared<int>();
    Worker& doomed = MakeWorker();
    const Task<bool> finished = MakeWorker().ResumesOnMainThread(held);
    const Task<bool> abandoned = doomed.ResumesOnMainThread(held);
    doomed.GetObject().Destroy();
    RunFrames(5);
    EXPECT_FALSE(finished.IsDone());
    RunFrames(5);
    EXPECT_TRUE(finished.Result());
    EXPECT_EQ(abandoned.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(held.use_count(), 1);
}

TEST(Task, CancellationAndErrorsReachWhoeverWaits)
{
    const CancellationSource cancellation;
    const Task<> delay = Tasks::Delay(60'000, cancellation.Token());
    const Task<> all = Tasks::WhenAll({Tasks::Run([] { throw std::range_error("bad"); }), delay});
    // WhenAll does not end at the first error: it stays open for the delay, then reports the
    // range_error and not the cancellation.
    RunFrames(2);
    EXPECT_FALSE(all.IsDone());
    cancellation.Cancel();
    EXPECT_EQ(delay.Status(), TaskStatus::Cancelled);
    EXPECT_THROW(all.Result(), std::range_error);
}

} // namespace
