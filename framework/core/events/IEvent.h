#pragma once

#include <concepts>
#include <memory>

namespace framework::core {

/// Base of everything that travels on the event bus.
struct IEvent {
    virtual ~IEvent() = default;
};

template <class T>
concept BusEvent = std::derived_from<T, IEvent>;

/// Names one subscription, for ending it.
class ISubscriptionToken {
public:
    virtual ~ISubscriptionToken() = default;
};

using SubscriptionToken = std::shared_ptr<const ISubscriptionToken>;

} // namespace framework::core
