#pragma once

#include "framework/core/IDisposable.h"
#include "framework/core/events/SubscriberDescriptors.h"

#include <mutex>

namespace framework::core {

/// A set of subscriptions in three forms: a typed subscriber (name `T` in the call), a function, or a whole object.
/// Adding an equal subscriber keeps one entry, and only the form that added it removes it. Null gives no token.
class ISubscribersCollection {
public:
    virtual ~ISubscribersCollection() = default;

    virtual int SubscribersCount() const = 0;

    template <BusEvent T>
    SubscriptionToken AddSubscriber(std::type_identity_t<IEventSubscriber<T>>* subscriber)
    {
        return Add(std::make_shared<SimpleSubscriberDescriptor<T>>(subscriber));
    }

    template <BusEvent T>
    SubscriptionToken AddSubscriber(AsyncEventHandler<T> handler)
    {
        return Add(std::make_shared<DelegateSubscriberDescriptor<T>>(std::move(handler)));
    }

    SubscriptionToken AddSubscriber(Trackable* object)
    {
        return Add(std::make_shared<ComplexSubscriberDescriptor>(object));
    }

    bool RemoveSubscriber(const SubscriptionToken& token);

    template <BusEvent T>
    bool RemoveSubscriber(std::type_identity_t<IEventSubscriber<T>>* subscriber)
    {
        return Remove(SimpleSubscriberDescriptor<T>(subscriber));
    }

    template <BusEvent T>
    bool RemoveSubscriber(AsyncEventHandler<T> handler)
    {
        return Remove(DelegateSubscriberDescriptor<T>(std::move(handler)));
    }

    bool RemoveSubscriber(Trackable* object) { return Remove(ComplexSubscriberDescriptor(object)); }

protected:
    virtual SubscriptionToken Add(DescriptorPtr descriptor) = 0;
    virtual bool Remove(const ISubscriberDescriptor& descriptor) = 0;
    virtual bool RemoveToken(const ISubscriberDescriptor& token) { return Remove(token); }
};

/// Subscribes on an aggregator, and ends those subscriptions when disposed or destroyed.
class IEventAggregatorScope : public ISubscribersCollection, public IDisposable {};

class IEventAggregator : public ISubscribersCollection {
public:
    /// Calls the handlers on this thread, and joins their tasks. Subscriptions changed meanwhile count from the next
    /// event. A handler that throws ends the publishing.
    template <BusEvent T>
    Task<> PublishEventAsync(const T& evt)
    {
        return Publish({evt, typeid(T)});
    }

    virtual std::unique_ptr<IEventAggregatorScope> CreateScope() = 0;

protected:
    virtual Task<> Publish(const PublishedEvent& event) = 0;
};

/// A publish-and-subscribe bus for typed events. Any thread.
class EventAggregator final : public IEventAggregator, public Trackable {
public:
    int SubscribersCount() const override;
    std::unique_ptr<IEventAggregatorScope> CreateScope() override;

private:
    class Scope;

    SubscriptionToken Add(DescriptorPtr descriptor) override;
    bool Remove(const ISubscriberDescriptor& descriptor) override;
    Task<> Publish(const PublishedEvent& event) override;

    mutable std::recursive_mutex mutex_;
    std::vector<DescriptorPtr> subscribers_;
};

} // namespace framework::core
