#pragma once

#include "framework/Vocabulary.h"
#include "platform/tasks/Task.h"

#include <deque>

namespace framework::host {

/// Asynchronous steps applied in order to one configuration. A step owns what it uses.
template <class T>
class ConfigurationQueue : public Trackable {
public:
    /// `step` takes a `T&`, and returns either a task to await or nothing.
    template <class Function>
    void Add(Function step)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Function&, T&>>) {
            queue_.push_back([action = std::move(step)](T& config) mutable {
                action(config);
                return Tasks::Completed();
            });
        } else {
            queue_.push_back(std::move(step));
        }
    }

    /// A step that fails is dropped and fails the task; the later ones wait for the next call.
    Task<> Process(std::shared_ptr<T> config)
    {
        while (!queue_.empty()) {
            const Step step = std::move(queue_.front());
            queue_.pop_front();
            co_await step(*config);
        }
    }

private:
    using Step = std::function<Task<>(T&)>;

    std::deque<Step> queue_;
};

} // namespace framework::host
