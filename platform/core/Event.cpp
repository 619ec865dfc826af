/*
 * Keeps an event's handlers in a list that is not modified once published: subscribing and
 * unsubscribing copy it, edit the copy and swap that in under a lock. A raise walks the snapshot
 * it fetched, so handlers may change the event meanwhile without disturbing the walk.
 */
#include "platform/core/Event.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace platform {
namespace {

// Held only while a list is swapped, never during a raise, so one lock serves every event. Old lists are released
// after it, because what a handler captured may use events as it dies.
std::mutex listMutex;

} // namespace

template class Callback<>;
template class Event<>;

CallbackIdentity CallbackIdentity::Unique(const Lifetime& owner)
{
    // A new number per call makes two lambdas of the same owner differ, while copies of one
    // identity stay equal.
    static std::atomic<std::uintptr_t> serial = 0;
    CallbackIdentity identity;
    identity.owner_ = owner;
    identity.code_ = {0, ++serial};
    return identity;
}

void EventBase::Add(const CallbackIdentity& identity, std::shared_ptr<const void> callback)
{
    // Declared before the lock, so it is destroyed after the lock is released.
    Snapshot old;
    const std::lock_guard lock(listMutex);
    auto next = handlers_ ? *handlers_ : std::vector<Handler>{};
    // Handlers of ended owners are dropped here, since a raise only skips them.
    std::erase_if(next, [](const Handler& handler) { return handler.identity.Owner().HasEnded(); });
    next.push_back({identity, std::move(callback)});
    old = std::exchange(handlers_, std::make_shared<std::vector<Handler>>(std::move(next)));
}

void EventBase::Remove(const CallbackIdentity& identity)
{
    Snapshot old;
    const std::lock_guard lock(listMutex);
    if (!handlers_)
        return;
    auto next = *handlers_;
    const auto last =
        std::find_if(next.rbegin(), next.rend(), [&](const Handler& h) { return h.identity == identity; });
    if (last == next.rend())
        return;
    // Stepping the reverse iterator once before base() yields the same element: with A, B, A,
    // removing A erases index 2.
    next.erase(std::next(last).base());
    old = std::exchange(handlers_, std::make_shared<std::vector<Handler>>(std::move(next)));
}

void EventBase::UnsubscribeAll(const Trackable* owner)
{
    Snapshot old;
    const std::lock_guard lock(listMutex);
    if (!handlers_ || !owner)
        return;
    auto next = *handlers_;
    std::erase_if(next, [&](const Handler& handler) { return handler.identity.Owner() == owner->Life(); });
    old = std::exchange(handlers_, std::make_shared<std::vector<Handler>>(std::move(next)));
}

void EventBase::Clear()
{
    // The returned list is released here, after TakeHandlers has let go of the lock.
    TakeHandlers();
}

bool EventBase::HasSubscribers() const
{
    const Snapshot handlers = Handlers();
    return handlers && std::ranges::any_of(*handlers, [](const Handler& h) { return !h.identity.Owner().HasEnded(); });
}

EventBase::Snapshot EventBase::Handlers() const
{
    const std::lock_guard lock(listMutex);
    return handlers_;
}

EventBase::Snapshot EventBase::TakeHandlers()
{
    const std::lock_guard lock(listMutex);
    return std::exchange(handlers_, nullptr);
}

} // namespace platform
