#include "framework/host/pipeline/PipelineExecutor.h"

namespace framework::host {

PipelineExecutor& PipelineExecutor::Instance()
{
    static PipelineExecutor instance;
    return instance;
}

void PipelineExecutor::Add(std::shared_ptr<PipelineBase> pipeline)
{
    if (!pipeline)
        throw ArgumentNullError("pipeline");
    if (!pipeline->TrySetWaitingToRun())
        throw InvalidOperationError("The pipeline is already added to another pipeline executor");
    pipelines_.push_back(std::move(pipeline));
    Execute();
}

void PipelineExecutor::Execute()
{
    if (isRunning_ || pipelines_.empty())
        return;
    Log::Info("Executor: Started.");
    isRunning_ = true;
    ExecuteInternal();
}

void PipelineExecutor::ExecuteInternal()
{
    if (pipelines_.empty()) {
        Log::Info("Executor: Finished.");
        current_.reset();
        isRunning_ = false;
        return;
    }
    current_ = std::move(pipelines_.front());
    pipelines_.pop_front();
    const Task<PipelineStatus> run = current_->ExecuteAsync();
    run.Forget();
    // Posted, so that a pipeline is never released from inside its own run.
    run.Then({this, [this] { Tasks::PostToMainThread({this, &PipelineExecutor::ExecuteInternal}); }});
}

} // namespace framework::host
