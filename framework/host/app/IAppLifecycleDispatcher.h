#pragma once

#include "framework/host/app/IAppHost.h"

namespace framework::host {

/// Hears of the host's lifecycle. A launch is always followed by a resume, and a quit comes after a pause.
class IAppLifecycleHandler {
public:
    virtual ~IAppLifecycleHandler() = default;

    virtual void OnAppLaunch() = 0;
    virtual void OnAppResume() = 0;
    virtual void OnAppPause() = 0;
    virtual void OnAppQuit() = 0;
};

using LifecycleHandlerPtr = std::shared_ptr<IAppLifecycleHandler>;

/// A handler and its place among the others. Descriptors compare by identity.
class IAppLifecycleHandlerDescriptor {
public:
    virtual ~IAppLifecycleHandlerDescriptor() = default;

    virtual IAppLifecycleHandler& Handler() const = 0;
    virtual AppHostLayer Layer() const = 0;
    virtual int Order() const = 0;
};

using LifecycleDescriptorPtr = std::shared_ptr<const IAppLifecycleHandlerDescriptor>;

/// The lifecycle handlers, each at most once. Changes made during a pass apply when it ends, removals first.
class IAppLifecycleDispatcher {
public:
    virtual ~IAppLifecycleDispatcher() = default;

    virtual int Count() const = 0;
    virtual void Add(LifecycleDescriptorPtr descriptor) = 0;
    virtual void Remove(LifecycleDescriptorPtr descriptor) = 0;
    virtual void Remove(const IAppLifecycleHandler& handler) = 0;
    virtual bool Contains(const LifecycleDescriptorPtr& descriptor) const = 0;
    virtual bool Contains(const IAppLifecycleHandler& handler) const = 0;
    /// Null when the handler is not in the list.
    virtual LifecycleDescriptorPtr TryGetDescriptor(const IAppLifecycleHandler& handler) const = 0;
};

namespace AppLifecycleDispatcherExtensions {

LifecycleDescriptorPtr Add(IAppLifecycleDispatcher& dispatcher, LifecycleHandlerPtr handler, int order = 0);
LifecycleDescriptorPtr Add(IAppLifecycleDispatcher& dispatcher, LifecycleHandlerPtr handler, AppHostLayer layer,
                           int order = 0);

} // namespace AppLifecycleDispatcherExtensions

} // namespace framework::host
