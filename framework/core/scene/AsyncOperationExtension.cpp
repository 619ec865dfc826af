/*
 * Wraps the thing to wait for in a routine that checks it, sleeps until the next frame and at the
 * end calls the finish callback. These routines run on one host object, made at the first start
 * and kept across scenes. Their handles are listed, so that StopRoutine can tell them from others.
 */
#include "framework/core/scene/AsyncOperationExtension.h"

#include "platform/net/FileRequest.h"
#include "platform/scene/SceneObject.h"

namespace framework::core::AsyncOperationExtension {
namespace {

Ref<AsyncOperationBehaviour> asyncOperationBehaviour;
std::vector<RoutineHandle> allRoutines;

Routine StepEveryFrame(Routine iterator, Callback<> finishCallback)
{
    while (iterator.Step())
        co_await NextFrame();
    finishCallback();
}

Routine Poll(std::function<bool()> isDone, Callback<> finishCallback)
{
    while (!isDone())
        co_await NextFrame();
    finishCallback();
}

RoutineHandle StartOnHost(Routine routine)
{
    if (!asyncOperationBehaviour) {
        SceneObject& host = SceneObject::Create("AsyncOperations");
        host.KeepAcrossScenes();
        asyncOperationBehaviour = &host.Add<AsyncOperationBehaviour>();
    }
    const RoutineHandle started = asyncOperationBehaviour->StartRoutine(std::move(routine));
    // Drops ended routines at each start, so the list does not grow with every call. The new
    // handle is added even if its routine ended inside the call, and goes at a later start.
    std::erase_if(allRoutines, [](const RoutineHandle& other) { return !other.IsRunning(); });
    return allRoutines.emplace_back(started);
}

} // namespace

RoutineHandle StartRoutine(Routine iterator, Callback<> finishCallback)
{
    return StartOnHost(StepEveryFrame(std::move(iterator), std::move(finishCallback)));
}

RoutineHandle StartRoutine(const TaskBase& task, Callback<> finishCallback)
{
    // Captured by value, since the caller's task may be gone by the next frame.
    return StartOnHost(Poll([task] { return task.IsDone(); }, std::move(finishCallback)));
}

RoutineHandle StartRoutine(std::shared_ptr<const FileRequest> task, Callback<> finishCallback)
{
    return StartOnHost(Poll([task] { return task->IsDone(); }, std::move(finishCallback)));
}

void StopRoutine(const RoutineHandle& routine)
{
    // A routine stopped before its end does not reach its finish callback.
    if (std::erase(allRoutines, routine) > 0)
        routine.Stop();
}

} // namespace framework::core::AsyncOperationExtension
