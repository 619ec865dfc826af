#include "framework/host/pipeline/Pipeline.h"

namespace framework::host {

bool PipelineBase::TrySetWaitingToRun()
{
    if (status_ != PipelineStatus::None)
        return false;
    status_ = PipelineStatus::WaitingToRun;
    return true;
}

void PipelineBase::BeginRun()
{
    if (status_ > PipelineStatus::WaitingToRun)
        throw InvalidOperationError("The pipeline is already awaiting execution.");
    status_ = PipelineStatus::Running;
}

PipelineStatus PipelineBase::EndRun()
{
    if (isCancellationRequested_)
        status_ = PipelineStatus::Canceled;
    else
        status_ = hasFailedTasks_ ? PipelineStatus::Failed : PipelineStatus::Succeeded;
    return status_;
}

bool PipelineUtilities::IsSkipped(const IPipeline& pipeline, PipelineTaskRunCase runCase)
{
    const auto lacks = [runCase](PipelineTaskRunCase flag) { return (runCase | flag) != runCase; };
    return (pipeline.HasFailedTasks() && lacks(PipelineTaskRunCase::OnFailure)) ||
           (pipeline.IsCancellationRequested() && lacks(PipelineTaskRunCase::OnCancel));
}

} // namespace framework::host
