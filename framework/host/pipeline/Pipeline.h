#pragma once

#include "framework/core/Errors.h"
#include "framework/host/AggregateError.h"
#include "framework/host/pipeline/IPipeline.h"
#include "platform/core/Log.h"

#include <deque>

namespace framework::host {

/// The state of a pipeline, whatever its context.
class PipelineBase : public IExecutablePipeline, public Trackable {
public:
    PipelineStatus Status() const override { return status_; }
    void SetStatus(PipelineStatus status) { status_ = status; }
    bool IsCompleted() const override { return status_ > PipelineStatus::Running; }
    bool IsCancellationRequested() const override { return isCancellationRequested_; }
    bool HasFailedTasks() const override { return hasFailedTasks_; }
    void RegisterException(std::exception_ptr error) override { exceptions_.push_back(std::move(error)); }
    void Cancel() override { isCancellationRequested_ = true; }

    AggregateError Exceptions() const { return AggregateError(exceptions_); }
    /// False, and no change, unless the status is `None`.
    bool TrySetWaitingToRun();

protected:
    void BeginRun();
    void RecordTask(PipelineTaskStatus status) { hasFailedTasks_ |= status == PipelineTaskStatus::Failed; }
    PipelineStatus EndRun();

private:
    ErrorList exceptions_;
    PipelineStatus status_ = PipelineStatus::None;
    bool isCancellationRequested_ = false;
    bool hasFailedTasks_ = false;
};

namespace PipelineUtilities {

bool IsSkipped(const IPipeline& pipeline, PipelineTaskRunCase runCase);

/// Runs one task unless its run case rules that out. Its error is logged, registered and reported as `Failed`.
template <class TContext, class TPipeline>
Task<PipelineTaskStatus> ExecuteTaskAsync(std::type_identity_t<TPipeline>& pipeline,
                                          std::shared_ptr<IPipelineTask<TContext, TPipeline>> task, TContext& context)
{
    if (IsSkipped(pipeline, task->RunCase()))
        co_return PipelineTaskStatus::None;
    try {
        co_return co_await task->ExecuteAsync(pipeline, context);
    } catch (...) {
        Log::CurrentException();
        pipeline.RegisterException(std::current_exception());
    }
    co_return PipelineTaskStatus::Failed;
}

} // namespace PipelineUtilities

/// A pipeline whose tasks share a T. It must outlive its run; an executor sees to that.
template <class T>
class Pipeline final : public PipelineBase, public IContextPipeline<T> {
public:
    using TaskPtr = std::shared_ptr<IPipelineTask<T>>;
    using Queue = std::deque<TaskPtr>;

    Pipeline(std::shared_ptr<T> context, const std::vector<TaskPtr>& tasks)
        : Pipeline(std::move(context), std::make_shared<Queue>(tasks.begin(), tasks.end()))
    {}
    /// Shares the queue: a task that is added to it later joins this pipeline.
    Pipeline(std::shared_ptr<T> context, std::shared_ptr<Queue> queue)
        : tasksQueue_(std::move(queue)), context_(std::move(context))
    {}

    T& Context() const override { return *context_; }

    Task<PipelineStatus> ExecuteAsync() override
    {
        BeginRun();
        PrepareTasks();
        while (!tasksQueue_->empty()) {
            const TaskPtr task = std::move(tasksQueue_->front());
            tasksQueue_->pop_front();
            const Task<PipelineTaskStatus> running = PipelineUtilities::ExecuteTaskAsync(*this, task, *context_);
            RecordTask(co_await running);
        }
        co_return EndRun();
    }

private:
    void PrepareTasks()
    {
        try {
            // By index, because preparing may add to the queue.
            for (std::size_t i = 0; i < tasksQueue_->size(); ++i)
                (*tasksQueue_)[i]->Prepare(*this);
        } catch (...) {
            SetStatus(PipelineStatus::Failed);
            throw;
        }
    }

    std::shared_ptr<Queue> tasksQueue_;
    std::shared_ptr<T> context_;
};

} // namespace framework::host
