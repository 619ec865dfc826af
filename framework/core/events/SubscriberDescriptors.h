#pragma once

#include "framework/Vocabulary.h"
#include "framework/core/events/IEvent.h"
#include "platform/tasks/Task.h"

#include <typeindex>

namespace framework::core {

/// What a handler answers: the task of its remaining work, if it has any.
using HandlerTask = std::optional<Task<>>;

/// An event and the type it was published as.
struct PublishedEvent {
    const IEvent& value;
    std::type_index type;
};

/// The base that all `IEventSubscriber`s of one object share. It knows which events they take.
class EventSubscriberBase {
public:
    virtual ~EventSubscriberBase() = default;

protected:
    struct Route {
        bool (*accepts)(const IEvent& event);
        HandlerTask (*handle)(EventSubscriberBase& subscriber, const IEvent& event);
    };

    void AddRoute(Route route) { routes_.push_back(route); }

private:
    friend class ComplexSubscriberDescriptor;

    std::vector<Route> routes_;
};

/// A `Trackable` that handles events of `T`. Subscribed as a whole object, it also gets events derived from `T`.
template <BusEvent T>
class IEventSubscriber : public virtual EventSubscriberBase {
public:
    virtual HandlerTask OnHandleEventAsync(const T& evt) = 0;

protected:
    IEventSubscriber() { AddRoute({&Accepts, &Handle}); }

private:
    static bool Accepts(const IEvent& event) { return dynamic_cast<const T*>(&event) != nullptr; }

    static HandlerTask Handle(EventSubscriberBase& subscriber, const IEvent& event)
    {
        return dynamic_cast<IEventSubscriber&>(subscriber).OnHandleEventAsync(dynamic_cast<const T&>(event));
    }
};

/// A function from an event to a task, bound and compared like a `Callback`.
template <BusEvent T>
struct AsyncEventHandler {
    AsyncEventHandler() = default;
    AsyncEventHandler(HandlerTask (*free)(const T&)) : function(free), identity(Lifetime{}, free) {}

    template <class Owner, class F>
    AsyncEventHandler(Owner* owner, F methodOrLambda)
    {
        if constexpr (std::is_member_function_pointer_v<F>) {
            function = std::bind_front(methodOrLambda, owner);
            identity = CallbackIdentity(LifetimeOf(*owner), methodOrLambda);
        } else {
            function = std::move(methodOrLambda);
            identity = CallbackIdentity::Unique(LifetimeOf(*owner));
        }
    }

    std::function<HandlerTask(const T&)> function;
    CallbackIdentity identity;
};

/// One entry of an aggregator, and the token of its subscription. A subscriber that is gone handles nothing.
class ISubscriberDescriptor : public ISubscriptionToken {
public:
    virtual bool IsAlive() const = 0;
    virtual bool HandlesEvent(const PublishedEvent& event) const = 0;
    virtual HandlerTask PublishEventAsync(const PublishedEvent& event) const = 0;
    virtual bool Equals(const ISubscriberDescriptor& other) const = 0;
};

using DescriptorPtr = std::shared_ptr<const ISubscriberDescriptor>;

/// Takes the events published as exactly `T`.
template <BusEvent T>
class ISingleEventSubscriberDescriptor : public ISubscriberDescriptor {
public:
    bool HandlesEvent(const PublishedEvent& event) const final { return event.type == typeid(T); }
};

/// Takes events of any number of types.
class IMultiEventsSubscriberDescriptor : public ISubscriberDescriptor {};

template <BusEvent T>
class SimpleSubscriberDescriptor final : public ISingleEventSubscriberDescriptor<T> {
public:
    explicit SimpleSubscriberDescriptor(IEventSubscriber<T>* subscriber) : subscriber_(subscriber) {}

    bool IsAlive() const override { return subscriber_; }

    HandlerTask PublishEventAsync(const PublishedEvent& event) const override
    {
        return subscriber_->OnHandleEventAsync(static_cast<const T&>(event.value));
    }

    bool Equals(const ISubscriberDescriptor& other) const override
    {
        const auto* same = dynamic_cast<const SimpleSubscriberDescriptor*>(&other);
        return same && same->subscriber_.Get() == subscriber_.Get();
    }

private:
    Ref<IEventSubscriber<T>> subscriber_;
};

template <BusEvent T>
class DelegateSubscriberDescriptor final : public ISingleEventSubscriberDescriptor<T> {
public:
    explicit DelegateSubscriberDescriptor(AsyncEventHandler<T> subscriber) : subscriber_(std::move(subscriber)) {}

    bool IsAlive() const override { return subscriber_.function && !subscriber_.identity.Owner().HasEnded(); }

    HandlerTask PublishEventAsync(const PublishedEvent& event) const override
    {
        return subscriber_.function(static_cast<const T&>(event.value));
    }

    bool Equals(const ISubscriberDescriptor& other) const override
    {
        const auto* same = dynamic_cast<const DelegateSubscriberDescriptor*>(&other);
        return same && same->subscriber_.identity == subscriber_.identity;
    }

private:
    AsyncEventHandler<T> subscriber_;
};

/// Any object: it gets the events for which it is an `IEventSubscriber`.
class ComplexSubscriberDescriptor final : public IMultiEventsSubscriberDescriptor {
public:
    explicit ComplexSubscriberDescriptor(Trackable* subscriber) : subscriber_(subscriber) {}

    bool IsAlive() const override { return subscriber_; }
    bool HandlesEvent(const PublishedEvent& event) const override { return FindRoute(event) != nullptr; }
    HandlerTask PublishEventAsync(const PublishedEvent& event) const override;
    bool Equals(const ISubscriberDescriptor& other) const override;

private:
    const EventSubscriberBase::Route* FindRoute(const PublishedEvent& event) const;

    Ref<Trackable> subscriber_;
};

} // namespace framework::core
