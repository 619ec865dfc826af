#pragma once

#include "framework/core/events/EventAggregator.h"

namespace framework::core {

/// The process-wide event bus. Handlers run on the publishing thread.
///
///     token_ = EventDispatcher::Subscribe<PrivacyPersonalDataDeletingDetected>({this, &Profile::Forget});
class EventDispatcher {
public:
    /// Every call makes a subscription of its own, which ends with the action's owner or by its token.
    template <BusEvent T>
    static SubscriptionToken Subscribe(Callback<const T&> action)
    {
        AsyncEventHandler<T> handler;
        handler.identity = CallbackIdentity::Unique(action.Identity().Owner());
        handler.function = [action = std::move(action)](const T& evt) {
            action(evt);
            return Tasks::Completed();
        };
        return Aggregator().AddSubscriber<T>(std::move(handler));
    }

    /// Does not wait for asynchronous handlers.
    template <BusEvent T>
    static void Dispatch(const T& evt)
    {
        Aggregator().PublishEventAsync(evt);
    }

    static void Unsubscribe(const SubscriptionToken& token) { Aggregator().RemoveSubscriber(token); }

private:
    static EventAggregator& Aggregator()
    {
        static EventAggregator eventAggregator;
        return eventAggregator;
    }
};

} // namespace framework::core
