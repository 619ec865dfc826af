#pragma once

#include "framework/host/pipeline/Pipeline.h"

namespace framework::host {

/// Runs pipelines in the order of submission, each starting on the main loop once the one before has ended.
class PipelineExecutor final : public IPipelineExecutor<PipelineBase>, public Trackable {
public:
    static PipelineExecutor& Instance();

    bool IsRunning() const override { return isRunning_; }
    /// A pipeline that has been submitted or started before is an `InvalidOperationError`.
    void Add(std::shared_ptr<PipelineBase> pipeline) override;

private:
    void Execute();
    void ExecuteInternal();

    std::deque<std::shared_ptr<PipelineBase>> pipelines_;
    std::shared_ptr<PipelineBase> current_;
    bool isRunning_ = false;
};

} // namespace framework::host
