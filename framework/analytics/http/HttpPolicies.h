#pragma once

#include "framework/analytics/http/IHttpClient.h"
#include "framework/analytics/http/TaskExtensions.h"
#include "platform/core/Log.h"

// Decorators of any operation, which stack:
//
//     AddInternetReachabilityWaiter(AddUniformRepeater(client.Get("/scores"))->SetMaxAttempts(5))->SendAsync(token)

namespace framework::analytics {

template <class Response>
using HttpOperationPtr = std::shared_ptr<IHttpOperation<Response>>;

/// Sends again while the status is 400 or more, and gives the last answer. Neither a network error nor a failure is
/// retried. One send at a time; a running send keeps the repeater alive.
template <class Response>
class BaseRepeater : public IHttpPolicy<Response>, public std::enable_shared_from_this<BaseRepeater<Response>> {
public:
    explicit BaseRepeater(HttpOperationPtr<Response> operation) : operation_(std::move(operation)) {}

    Task<Response> SendAsync(CancellationToken token = {}) override
    {
        const auto self = this->shared_from_this();
        Reset();
        while (true) {
            const Task<Response> send = operation_->SendAsync(token);
            const Response response = co_await send;
            const int delay = response.ResponseCode() < HttpResponseCode::BadRequest ? -1 : GetNextDelayTime();
            if (delay < 0)
                co_return response;

            Log::Info("[{0}] Retry to perform operation in {1} milliseconds.", "BaseRepeater", delay);
            const Task<> pause = Tasks::Delay(delay, token);
            co_await pause;
        }
    }

protected:
    /// In milliseconds; negative to give up.
    virtual int GetNextDelayTime() = 0;
    virtual void Reset() { attempt_ = 0; }

    /// Counts a failed send. True when it was the last of `maxAttempts`, which is unlimited from 0 down.
    bool CountAttempt(int maxAttempts) { return ++attempt_ >= maxAttempts && maxAttempts > 0; }
    std::int64_t Attempt() const { return attempt_; }

    template <class Repeater>
    std::shared_ptr<Repeater> With(int Repeater::*setting, int value)
    {
        static_cast<Repeater&>(*this).*setting = value;
        return std::static_pointer_cast<Repeater>(this->shared_from_this());
    }

private:
    HttpOperationPtr<Response> operation_;
    std::int64_t attempt_ = 0;
};

/// Waits equally long before each retry. The attempts count the first send too.
template <class Response>
class UniformRepeater final : public BaseRepeater<Response> {
public:
    using BaseRepeater<Response>::BaseRepeater;

    int Delay() const { return delay_; }
    int MaxAttempts() const { return maxAttempts_; }

    auto SetDelay(int delay) { return this->With(&UniformRepeater::delay_, delay); }
    auto SetMaxAttempts(int maxAttempts) { return this->With(&UniformRepeater::maxAttempts_, maxAttempts); }
    auto MakeInfinity() { return SetMaxAttempts(0); }

private:
    int GetNextDelayTime() override { return this->CountAttempt(maxAttempts_) ? -1 : delay_; }

    int delay_ = 1000;
    int maxAttempts_ = 2;
};

/// Waits one base delay longer before each retry, up to the maximum delay if it has one.
template <class Response>
class IncrementalRepeater final : public BaseRepeater<Response> {
public:
    using BaseRepeater<Response>::BaseRepeater;

    int BaseDelay() const { return baseDelay_; }
    int MaxDelay() const { return maxDelay_; }
    int MaxAttempts() const { return maxAttempts_; }

    auto SetBaseDelay(int delay) { return this->With(&IncrementalRepeater::baseDelay_, delay); }
    auto SetMaxDelay(int delay) { return this->With(&IncrementalRepeater::maxDelay_, delay); }
    auto SetMaxAttempts(int maxAttempts) { return this->With(&IncrementalRepeater::maxAttempts_, maxAttempts); }
    auto MakeInfinity() { return SetMaxAttempts(0); }

private:
    int GetNextDelayTime() override
    {
        if (this->CountAttempt(maxAttempts_))
            return -1;
        const std::int64_t limit = maxDelay_ > 0 ? maxDelay_ : std::numeric_limits<int>::max();
        return static_cast<int>(std::min(baseDelay_ * this->Attempt(), limit));
    }

    int baseDelay_ = 1000;
    int maxDelay_ = 0;
    int maxAttempts_ = 3;
};

/// Holds a send back until the device is online.
template <class Response>
class InternetReachabilityWaiter final : public IHttpPolicy<Response> {
public:
    explicit InternetReachabilityWaiter(HttpOperationPtr<Response> operation) : operation_(std::move(operation)) {}

    Task<Response> SendAsync(CancellationToken token = {}) override
    {
        const HttpOperationPtr<Response> operation = operation_; // The waiter may be gone after the wait.
        const Task<> online = TaskExtensions::WaitForInternetReachableAsync(token);
        co_await online;
        const Task<Response> send = operation->SendAsync(token);
        co_return co_await send;
    }

private:
    HttpOperationPtr<Response> operation_;
};

template <class Operation>
auto AddUniformRepeater(std::shared_ptr<Operation> operation)
{
    return std::make_shared<UniformRepeater<typename Operation::ResponseType>>(std::move(operation));
}

template <class Operation>
auto AddIncrementalRepeater(std::shared_ptr<Operation> operation)
{
    return std::make_shared<IncrementalRepeater<typename Operation::ResponseType>>(std::move(operation));
}

template <class Operation>
auto AddInternetReachabilityWaiter(std::shared_ptr<Operation> operation)
{
    return std::make_shared<InternetReachabilityWaiter<typename Operation::ResponseType>>(std::move(operation));
}

} // namespace framework::analytics
