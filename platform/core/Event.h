#pragma once

#include "platform/core/Callback.h"

#include <vector>

namespace platform {

/// The part of `Event` that does not depend on the arguments. Its list may be changed from any thread.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    /// Removes every handler bound to `owner`, lambdas included.
    void UnsubscribeAll(const Trackable* owner);
    void Clear();
    bool HasSubscribers() const;

protected:
    struct Handler {
        CallbackIdentity identity;
        std::shared_ptr<const void> callback;
    };
    using Snapshot = std::shared_ptr<const std::vector<Handler>>;

    void Add(const CallbackIdentity& identity, std::shared_ptr<const void> callback);
    void Remove(const CallbackIdentity& identity);
    Snapshot Handlers() const;
    Snapshot TakeHandlers();

private:
    Snapshot handlers_;
};

/// A multicast event. It raises over a snapshot in subscription order, allows duplicates and skips a handler whose
/// owner is gone. A handler may destroy the event itself; one that throws ends the raise.
template <class... Args>
class Event : public EventBase {
public:
    /// An empty callback is ignored.
    void Subscribe(const Callback<Args...>& handler)
    {
        if (handler)
            Add(handler.Identity(), std::make_shared<Callback<Args...>>(handler));
    }
    template <class Owner, class F>
    void Subscribe(Owner* owner, F methodOrLambda)
    {
        Subscribe(Callback<Args...>(owner, std::move(methodOrLambda)));
    }

    /// Removes the last equal handler, if there is one.
    void Unsubscribe(const Callback<Args...>& handler) { Remove(handler.Identity()); }
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(Owner* owner, Method method) { Remove(CallbackIdentity(LifetimeOf(*owner), method)); }

    void Raise(Args... args) const { Call(Handlers(), args...); }

    /// For one-shot handlers: forgets them, then calls them. Those they add wait for the next raise.
    void RaiseOnce(Args... args) { Call(TakeHandlers(), args...); }

private:
    static void Call(const Snapshot& snapshot, Args&... args)
    {
        if (!snapshot)
            return;
        for (const Handler& handler : *snapshot)
            (*static_cast<const Callback<Args...>*>(handler.callback.get()))(args...);
    }
};

extern template class Event<>;

} // namespace platform
