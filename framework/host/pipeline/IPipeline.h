#pragma once

#include "framework/Vocabulary.h"
#include "platform/tasks/Task.h"

namespace framework::host {

NAMED_ENUM(PipelineStatus, None = 0, WaitingToRun = 1, Running = 2, Succeeded = 3, Failed = 4, Canceled = 5);
/// `None` is a task that was skipped.
NAMED_ENUM(PipelineTaskStatus, None = 0, Succeeded = 1, Failed = 2, Canceled = 3);

/// What a task still runs after. While all is well every task runs, so `OnSuccess` decides nothing.
enum class PipelineTaskRunCase { None = 0, OnSuccess = 1, OnFailure = 2, OnCancel = 4, Always = 7 };

constexpr PipelineTaskRunCase operator|(PipelineTaskRunCase left, PipelineTaskRunCase right)
{
    return static_cast<PipelineTaskRunCase>(static_cast<int>(left) | static_cast<int>(right));
}

/// What the tasks of one pipeline share.
class IPipelineContext {
public:
    virtual ~IPipelineContext() = default;
};

class NullPipelineContext final : public IPipelineContext {};

/// A queue of tasks that run one after another, at most once. Main thread only.
class IPipeline {
public:
    virtual ~IPipeline() = default;

    virtual PipelineStatus Status() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual bool IsCancellationRequested() const = 0;
    virtual bool HasFailedTasks() const = 0;
    virtual void RegisterException(std::exception_ptr error) = 0;
    /// Acts on the tasks that follow; the running one is not interrupted.
    virtual void Cancel() = 0;
};

/// A pipeline as its tasks see it.
template <class T>
class IContextPipeline : public virtual IPipeline {
public:
    virtual T& Context() const = 0;
};

/// A pipeline as its owner sees it.
class IExecutablePipeline : public virtual IPipeline {
public:
    /// A task's error does not fail the result: it is logged, registered and shows in the status.
    virtual Task<PipelineStatus> ExecuteAsync() = 0;
};

/// One task of a pipeline. Every task is prepared before the first one runs.
template <class TContext, class TPipeline = IContextPipeline<TContext>>
class IPipelineTask {
public:
    virtual ~IPipelineTask() = default;

    virtual PipelineTaskRunCase RunCase() const = 0;
    virtual PipelineTaskStatus Status() const = 0;
    virtual void Prepare(TPipeline& pipeline) = 0;
    virtual Task<PipelineTaskStatus> ExecuteAsync(TPipeline& pipeline, TContext& context) = 0;
};

/// Runs the pipelines it is given one after another.
template <class T>
class IPipelineExecutor {
public:
    virtual ~IPipelineExecutor() = default;

    virtual bool IsRunning() const = 0;
    virtual void Add(std::shared_ptr<T> pipeline) = 0;
};

} // namespace framework::host
