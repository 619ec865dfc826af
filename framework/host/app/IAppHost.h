#pragma once

#include "framework/Vocabulary.h"
#include "platform/tasks/Task.h"

#include <typeindex>

namespace framework::core {
class IEventAggregator;
class IServiceContainer;
} // namespace framework::core

namespace framework::host {

class IAppHostPlugin;
class IAppLifecycleDispatcher;
class IAppLifecycleHandler;
class IStorageService;

/// A higher layer starts and resumes earlier, and pauses and quits later. Any other number sorts in between.
enum class AppHostLayer { Application = 0, PreApplication = 10, PostInternal = 90, Internal = 100, Default = 0 };

/// An application assembled from plugins, and driven through launch, resume, pause and quit. Main thread only.
class IAppHost {
public:
    virtual ~IAppHost() = default;

    virtual IServiceContainer& ServiceContainer() = 0;
    virtual IEventAggregator& EventAggregator() = 0;
    virtual IAppLifecycleDispatcher& AppLifecycleDispatcher() = 0;
    /// An `InvalidOperationError` until a plugin has registered one.
    virtual IStorageService& StorageService() = 0;
    /// Becomes the active host, starts the plugins and launches. A host whose start fails stays active.
    virtual Task<> RunAsync() = 0;
};

/// Collects what a host is made of. Null handlers and plugins are ignored.
class IAppHostBuilder {
public:
    virtual ~IAppHostBuilder() = default;

    virtual IServiceContainer& ServiceContainer() = 0;
    /// Allowed only while nothing is registered in the present container.
    virtual IAppHostBuilder& SetServiceContainer(std::shared_ptr<IServiceContainer> container) = 0;
    virtual IAppHostBuilder& AddAppLifecycleHandler(std::shared_ptr<IAppLifecycleHandler> handler) = 0;
    virtual IAppHostBuilder& AddPlugin(std::shared_ptr<IAppHostPlugin> plugin) = 0;
    /// The plugin of exactly that type, or a `KeyNotFoundError`.
    virtual IAppHostPlugin& GetPlugin(std::type_index type) = 0;
    /// Once only: the container takes one host.
    virtual std::shared_ptr<IAppHost> Build() = 0;

    template <class T>
    T& GetPlugin()
    {
        return dynamic_cast<T&>(GetPlugin(typeid(T)));
    }
};

/// One part of an application. A layer's plugins are all configured, then all run, before the next layer starts.
class IAppHostPlugin {
public:
    virtual ~IAppHostPlugin() = default;

    /// Must not change while the plugin is registered.
    virtual AppHostLayer Layer() const = 0;
    /// Called as the plugin is added. It may add more to the builder.
    virtual void Setup(IAppHostBuilder& builder) = 0;
    virtual Task<> ConfigureAsync(IAppHost& host) = 0;
    virtual Task<> RunAsync(IAppHost& host) = 0;
};

} // namespace framework::host
