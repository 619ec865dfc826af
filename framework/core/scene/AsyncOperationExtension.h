#pragma once

#include "framework/Vocabulary.h"
#include "platform/scene/Component.h"
#include "platform/tasks/Routine.h"
#include "platform/tasks/Task.h"

namespace platform {
class FileRequest;
}

namespace framework::core {

/// The persistent object on which AsyncOperationExtension runs its routines.
class AsyncOperationBehaviour final : public Component {};

/// Runs routines for callers that are no components. Each is looked at inside the call and then once a frame.
namespace AsyncOperationExtension {

/// Advances `iterator` by one step a frame, whatever it asks to wait for.
RoutineHandle StartRoutine(Routine iterator, Callback<> finishCallback = {});
RoutineHandle StartRoutine(const TaskBase& task, Callback<> finishCallback = {});
RoutineHandle StartRoutine(std::shared_ptr<const FileRequest> task, Callback<> finishCallback = {});

/// Ignores a routine that was started elsewhere.
void StopRoutine(const RoutineHandle& routine);

} // namespace AsyncOperationExtension

} // namespace framework::core
