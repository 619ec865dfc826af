#pragma once

#include "framework/Vocabulary.h"

#include <mutex>

namespace framework::android {

/// An event that is connected to its source only when somebody listens: a subscription that finds no other runs
/// `hook` first.
template <class... Args>
class HookedEvent : private Event<Args...> {
public:
    explicit HookedEvent(void (*hook)()) : hook_(hook) {}

    using Event<Args...>::HasSubscribers;
    using Event<Args...>::Raise;
    using Event<Args...>::Unsubscribe;
    using Event<Args...>::UnsubscribeAll;

    void Subscribe(const Callback<Args...>& handler)
    {
        std::scoped_lock lock(eventSubscriberLock_);
        if (!HasSubscribers())
            hook_();
        Event<Args...>::Subscribe(handler);
    }

    template <class Owner, class F>
    void Subscribe(Owner* owner, F methodOrLambda)
    {
        Subscribe(Callback<Args...>(owner, std::move(methodOrLambda)));
    }

private:
    void (*hook_)();
    std::mutex eventSubscriberLock_;
};

} // namespace framework::android
