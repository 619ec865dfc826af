/*
 * Gathers the parts of a host and hands them over in `Build`. The container and the aggregator are
 * created on first request, so a replacement has to be set before anything uses the present one.
 * Plugins are set up as they are added and can use the builder themselves, which makes the order
 * of the calls matter.
 */
#include "framework/host/app/CommonAppHostBuilder.h"

#include "framework/core/Errors.h"
#include "framework/core/container/ServiceContainer.h"
#include "framework/core/events/EventAggregator.h"

namespace framework::host {

IServiceContainer& CommonAppHostBuilder::ServiceContainer()
{
    if (!parts_.serviceContainer)
        parts_.serviceContainer = std::make_shared<core::ServiceContainer>();
    return *parts_.serviceContainer;
}

IEventAggregator& CommonAppHostBuilder::EventAggregator()
{
    if (!parts_.eventAggregator)
        parts_.eventAggregator = std::make_shared<core::EventAggregator>();
    return *parts_.eventAggregator;
}

CommonAppHostBuilder& CommonAppHostBuilder::SetServiceContainer(std::shared_ptr<IServiceContainer> container)
{
    // Even a new container counts its own entries.
    if (ServiceContainer().Count() > core::ServiceContainer().Count())
        throw InvalidOperationError(
            "Failed to change a ServiceContainer implementation because current implementation is already in use. To "
            "avoid this issue you should call SetServiceContainer on top before any other methods of IAppHostBuilder.");
    // After a null, the next request creates a default container again.
    parts_.serviceContainer = std::move(container);
    return *this;
}

CommonAppHostBuilder& CommonAppHostBuilder::SetEventAggregator(std::shared_ptr<IEventAggregator> aggregator)
{
    if (EventAggregator().SubscribersCount() > 0)
        throw InvalidOperationError(
            "Failed to change a EventAggregator implementation because current implementation is already in use. To "
            "avoid this issue you should call SetEventAggregator on top before any other methods of IAppHostBuilder.");
    parts_.eventAggregator = std::move(aggregator);
    return *this;
}

CommonAppHostBuilder& CommonAppHostBuilder::AddAppLifecycleHandler(LifecycleHandlerPtr handler)
{
    if (handler)
        AppLifecycleDispatcherExtensions::Add(*parts_.appLifecycleDispatcher, std::move(handler));
    return *this;
}

CommonAppHostBuilder& CommonAppHostBuilder::AddPlugin(std::shared_ptr<IAppHostPlugin> plugin)
{
    if (plugin) {
        // Registered before `Setup`, so the plugin can already be found through the builder while
        // it sets itself up, and a duplicate type throws without being set up. The pointer is
        // copied because it is still needed for that call.
        parts_.plugins->AddPlugin(plugin);
        plugin->Setup(*this);
    }
    return *this;
}

std::shared_ptr<IAppHost> CommonAppHostBuilder::Build()
{
    // Asking makes whichever is still missing.
    ServiceContainer();
    EventAggregator();
    // Copies the pointers only, so host and builder go on sharing the same container, dispatcher
    // and plugins.
    return std::make_shared<CommonAppHostAndroid>(parts_);
}

} // namespace framework::host
