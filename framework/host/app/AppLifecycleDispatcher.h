#pragma once

#include "framework/host/AggregateError.h"
#include "framework/host/app/IAppLifecycleDispatcher.h"

namespace framework::host {

/// The plain descriptor. It keeps its handler alive.
class AppLifecycleHandlerDescriptor final : public IAppLifecycleHandlerDescriptor {
public:
    AppLifecycleHandlerDescriptor(LifecycleHandlerPtr handler, AppHostLayer layer, int order);

    IAppLifecycleHandler& Handler() const override { return *handler_; }
    AppHostLayer Layer() const override { return layer_; }
    int Order() const override { return order_; }

private:
    LifecycleHandlerPtr handler_;
    AppHostLayer layer_;
    int order_;
};

/// The highest layer first, and within a layer the lowest order.
struct AppLifecycleHandlerDescriptorComparer {
    static int Compare(const IAppLifecycleHandlerDescriptor& x, const IAppLifecycleHandlerDescriptor& y);
};

/// The dispatcher with the passes that the host makes over it. Handlers that compare equal keep their order.
class AppLifecycleDispatcher final : public IAppLifecycleDispatcher {
public:
    using Action = std::function<void(IAppLifecycleHandler&)>;

    int Count() const override { return static_cast<int>(descriptors_.size()); }
    void Add(LifecycleDescriptorPtr descriptor) override;
    void Remove(LifecycleDescriptorPtr descriptor) override;
    void Remove(const IAppLifecycleHandler& handler) override;
    bool Contains(const LifecycleDescriptorPtr& descriptor) const override;
    bool Contains(const IAppLifecycleHandler& handler) const override { return TryGetDescriptor(handler) != nullptr; }
    LifecycleDescriptorPtr TryGetDescriptor(const IAppLifecycleHandler& handler) const override;

    /// A handler's error ends the pass, which is closed before the error goes on to the caller.
    void EnumerateForward(const Action& action) { Enumerate(action, false); }
    void EnumerateBackward(const Action& action) { Enumerate(action, true); }
    /// Reaches every handler, and appends their errors to `errors`.
    void EnumerateBackwardSafely(const Action& action, ErrorList& errors);

    /// The brackets of a pass, for a caller that walks `Descriptors` itself. Passes may nest.
    void BeginEnumerate();
    void EndEnumerate();
    const std::vector<LifecycleDescriptorPtr>& Descriptors() const { return descriptors_; }
    void SortIfRequired(bool forced = false);

private:
    void Enumerate(const Action& action, bool isBackward);
    void AddDescriptor(LifecycleDescriptorPtr descriptor);
    void RemoveDescriptor(const LifecycleDescriptorPtr& descriptor);
    void ApplyDefferedChanges();

    std::vector<LifecycleDescriptorPtr> descriptors_;
    std::vector<LifecycleDescriptorPtr> descriptorsToAdd_;
    std::vector<LifecycleDescriptorPtr> descriptorsToRemove_;
    bool isSorted_ = false;
    int openPasses_ = 0;
};

} // namespace framework::host
