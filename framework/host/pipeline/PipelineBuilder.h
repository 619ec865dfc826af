#pragma once

#include "framework/host/pipeline/PipelineExecutor.h"

namespace framework::host {

/// Collects the tasks of a pipeline over a T. What it builds shares its queue, and the first to run empties it.
template <class T = IPipelineContext>
class PipelineBuilder {
public:
    /// Over a new T, or over a `NullPipelineContext` when no type is named.
    static PipelineBuilder Create()
    {
        using Made = std::conditional_t<std::is_same_v<T, IPipelineContext>, NullPipelineContext, T>;
        return Create(std::make_shared<Made>());
    }
    static PipelineBuilder Create(std::shared_ptr<T> context) { return PipelineBuilder(std::move(context)); }

    T& Context() const { return *context_; }
    PipelineExecutor* Executor() const { return executor_.Get(); }

    PipelineBuilder& SetExecutor(PipelineExecutor* executor)
    {
        executor_ = executor;
        return *this;
    }

    PipelineBuilder& AddTask(std::shared_ptr<IPipelineTask<T>> task)
    {
        if (!task)
            throw ArgumentNullError("task");
        tasks_->push_back(std::move(task));
        return *this;
    }

    std::shared_ptr<Pipeline<T>> Build() const { return std::make_shared<Pipeline<T>>(context_, tasks_); }

    /// Submits to the shared executor unless another has been set.
    std::shared_ptr<Pipeline<T>> BuildAndSubmit() const
    {
        const std::shared_ptr<Pipeline<T>> pipeline = Build();
        (executor_ ? *executor_ : PipelineExecutor::Instance()).Add(pipeline);
        return pipeline;
    }

private:
    using Queue = typename Pipeline<T>::Queue;

    explicit PipelineBuilder(std::shared_ptr<T> context) : context_(std::move(context)) {}

    std::shared_ptr<Queue> tasks_ = std::make_shared<Queue>();
    std::shared_ptr<T> context_;
    Ref<PipelineExecutor> executor_;
};

} // namespace framework::host
