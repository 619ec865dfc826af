/*
 * Moves a component through its hooks until it matches its enabled flag and the active state of
 * its object. Changes of either end in `Refresh`, which compares the wanted state with `running_`
 * and calls only the hooks for the difference. Destruction takes the same path with `dying_` set,
 * so disabling precedes `OnDestroy`.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneLoop.h"

namespace platform {

Transform& Component::GetTransform() const
{
    return object_->GetTransform();
}

const std::string& Component::Name() const
{
    return object_->Name();
}

void Component::SetEnabled(bool enabled)
{
    // Before the component is attached there is no object; the flag then counts from the `Refresh`
    // that attaching runs.
    enabled_ = enabled;
    if (object_)
        Refresh();
}

void Component::Refresh()
{
    // Every hook may change the state again, so each step reads it afresh.
    const auto isActive = [this] { return !dying_ && IsAlive() && object_->IsActiveInHierarchy(); };
    if (isActive() && !std::exchange(created_, true))
        Guarded([this] { OnCreate(); });
    if (!isActive())
        StopAllRoutines();

    const bool shouldRun = enabled_ && isActive();
    // `running_` changes before the hook runs, so a hook that switches the state again enters a
    // nested `Refresh` that compares with the new value.
    if (std::exchange(running_, shouldRun) == shouldRun)
        return;
    if (shouldRun) {
        SceneLoop::Instance().List(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

void Component::RunDestroyHook()
{
    dying_ = true;
    Refresh();
    if (std::exchange(created_, false))
        Guarded([this] { OnDestroy(); });
}

void Component::Destroy()
{
    SceneLoop::Instance().DestroyLater(*this);
}

void Component::DestroyImmediate()
{
    if (dying_ || !IsAlive())
        return;
    if (this == &GetTransform()) {
        Log::Error("The transform of '{}' cannot be destroyed without its object", Name());
        return;
    }
    RunDestroyHook();
    // The destroy hook may have destroyed the whole object, which has then already released this
    // component.
    if (IsAlive())
        object_->Detach(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (dying_ || !object_->IsActiveInHierarchy()) {
        Log::Warning("A routine was not started because '{}' is inactive", Name());
        return {};
    }
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // A copy, not a reference: the first step may start or stop routines, which reallocates or
    // empties `routines_`.
    const RoutineHandle handle = routines_.emplace_back(Routines::Add(*this, std::move(routine)));
    Routines::RunFirstStep(handle);
    return handle;
}

void Component::StopAllRoutines()
{
    for (const RoutineHandle& handle : std::exchange(routines_, {}))
        handle.Stop();
}

} // namespace platform
