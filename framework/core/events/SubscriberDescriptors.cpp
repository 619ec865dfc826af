#include "framework/core/events/SubscriberDescriptors.h"

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

namespace framework::core {

HandlerTask ComplexSubscriberDescriptor::PublishEventAsync(const PublishedEvent& event) const
{
    Trackable& subscriber = *subscriber_;
    if (const EventSubscriberBase::Route* route = FindRoute(event))
        return route->handle(dynamic_cast<EventSubscriberBase&>(subscriber), event.value);

    Log::Warning("Failed to pass an event of type '{0}' to subscriber of type '{1}' because the subscriber doesn't "
                 "inherit interface {2}",
                 TypeName(event.type), TypeName(typeid(subscriber)), "IEventSubscriber");
    return std::nullopt;
}

bool ComplexSubscriberDescriptor::Equals(const ISubscriberDescriptor& other) const
{
    const auto* same = dynamic_cast<const ComplexSubscriberDescriptor*>(&other);
    return same && same->subscriber_.Get() == subscriber_.Get();
}

const EventSubscriberBase::Route* ComplexSubscriberDescriptor::FindRoute(const PublishedEvent& event) const
{
    const auto* subscriber = dynamic_cast<const EventSubscriberBase*>(subscriber_.Get());
    if (!subscriber)
        return nullptr;
    const auto& routes = subscriber->routes_;
    const auto found = std::ranges::find_if(routes, [&](const auto& route) { return route.accepts(event.value); });
    return found == routes.end() ? nullptr : &*found;
}

} // namespace framework::core
