/*
 * Keeps lifecycle handlers in a list and walks it forward or backward for the host. The list is
 * sorted only when a pass begins, and only if something was added since the last sort. While a
 * pass is open, additions and removals wait in two side lists, so positions stay valid under the
 * walk; the end of the outermost pass applies them.
 */
#include "framework/host/app/AppLifecycleDispatcher.h"

#include "framework/core/Errors.h"

namespace framework::host {

AppLifecycleHandlerDescriptor::AppLifecycleHandlerDescriptor(LifecycleHandlerPtr handler, AppHostLayer layer, int order)
    : handler_(std::move(handler)), layer_(layer), order_(order)
{
    // Tests the member, since the parameter has already been moved from.
    if (!handler_)
        throw ArgumentNullError("handler");
}

int AppLifecycleHandlerDescriptorComparer::Compare(const IAppLifecycleHandlerDescriptor& x,
                                                   const IAppLifecycleHandlerDescriptor& y)
{
    // The layer decides before the order does: layer 100 with order 5 comes before layer 0 with
    // order 1. Within layer 0, order 1 comes before order 3. Comparing instead of subtracting
    // keeps extreme orders from overflowing.
    if (x.Layer() != y.Layer())
        return x.Layer() > y.Layer() ? -1 : 1;
    if (x.Order() != y.Order())
        return x.Order() < y.Order() ? -1 : 1;
    return 0;
}

void AppLifecycleDispatcher::Add(LifecycleDescriptorPtr descriptor)
{
    // Checked before queueing, so that the error reaches the caller that passed null and not the
    // end of a pass.
    if (!descriptor)
        throw ArgumentNullError("descriptor");
    if (openPasses_ > 0)
        descriptorsToAdd_.push_back(std::move(descriptor));
    else
        AddDescriptor(std::move(descriptor));
}

void AppLifecycleDispatcher::Remove(LifecycleDescriptorPtr descriptor)
{
    // A handler removed during a pass is still called in it if its turn has yet to come.
    if (openPasses_ > 0)
        descriptorsToRemove_.push_back(std::move(descriptor));
    else
        RemoveDescriptor(descriptor);
}

void AppLifecycleDispatcher::Remove(const IAppLifecycleHandler& handler)
{
    if (LifecycleDescriptorPtr descriptor = TryGetDescriptor(handler))
        Remove(std::move(descriptor));
}

bool AppLifecycleDispatcher::Contains(const LifecycleDescriptorPtr& descriptor) const
{
    return std::ranges::find(descriptors_, descriptor) != descriptors_.end();
}

LifecycleDescriptorPtr AppLifecycleDispatcher::TryGetDescriptor(const IAppLifecycleHandler& handler) const
{
    // Searches the list alone, so a handler still waiting to be added is not found.
    for (const LifecycleDescriptorPtr& descriptor : descriptors_) {
        if (&descriptor->Handler() == &handler)
            return descriptor;
    }
    return nullptr;
}

void AppLifecycleDispatcher::EnumerateBackwardSafely(const Action& action, ErrorList& errors)
{
    // Each call is wrapped by itself, so an error never reaches the loop in `Enumerate` and the
    // remaining handlers still get their turn.
    if (action)
        EnumerateBackward([&](IAppLifecycleHandler& handler) { CollectError(errors, [&] { action(handler); }); });
}

void AppLifecycleDispatcher::BeginEnumerate()
{
    ++openPasses_;
    SortIfRequired();
}

void AppLifecycleDispatcher::EndEnumerate()
{
    // With two nested passes the count goes 2, 1, 0, and the waiting changes apply only at 0. A
    // call without an open pass does nothing.
    if (openPasses_ > 0 && --openPasses_ == 0)
        ApplyDefferedChanges();
}

void AppLifecycleDispatcher::SortIfRequired(bool forced)
{
    if (isSorted_ && !forced)
        return;
    // The sort must be stable, because handlers with equal layer and order are called in the order
    // in which they were added.
    std::ranges::stable_sort(descriptors_, [](const auto& x, const auto& y) {
        return AppLifecycleHandlerDescriptorComparer::Compare(*x, *y) < 0;
    });
    isSorted_ = true;
}

void AppLifecycleDispatcher::Enumerate(const Action& action, bool isBackward)
{
    if (!action)
        return;
    BeginEnumerate();
    try {
        // With three handlers, a backward pass visits positions 2, 1, 0. Indexing is sound because
        // the list neither grows nor shrinks while the pass is open.
        for (int i = 0; i < Count(); ++i)
            action(descriptors_[isBackward ? Count() - 1 - i : i]->Handler());
    } catch (...) {
        // Without this the count would stay above zero after an error, and later changes would
        // wait forever.
        EndEnumerate();
        throw;
    }
    EndEnumerate();
}

void AppLifecycleDispatcher::AddDescriptor(LifecycleDescriptorPtr descriptor)
{
    // Duplicates are judged by handler, so a second descriptor for a listed handler is dropped
    // even if its layer or order differs.
    if (Contains(descriptor->Handler()))
        return;
    descriptors_.push_back(std::move(descriptor));
    isSorted_ = false;
}

void AppLifecycleDispatcher::RemoveDescriptor(const LifecycleDescriptorPtr& descriptor)
{
    // Needs no new sort, since removing leaves the rest in order. A null or unknown descriptor
    // matches nothing.
    std::erase(descriptors_, descriptor);
}

void AppLifecycleDispatcher::ApplyDefferedChanges()
{
    // Removals go first so that a handler removed and added again in one pass ends up listed; the
    // other way round, the addition would be dropped as a duplicate. `std::exchange` empties the
    // waiting list before the walk over it starts.
    for (const LifecycleDescriptorPtr& descriptor : std::exchange(descriptorsToRemove_, {}))
        RemoveDescriptor(descriptor);
    for (const LifecycleDescriptorPtr& descriptor : std::exchange(descriptorsToAdd_, {}))
        AddDescriptor(descriptor);
}

LifecycleDescriptorPtr AppLifecycleDispatcherExtensions::Add(IAppLifecycleDispatcher& dispatcher,
                                                             LifecycleHandlerPtr handler, int order)
{
    return Add(dispatcher, std::move(handler), AppHostLayer::Application, order);
}

LifecycleDescriptorPtr AppLifecycleDispatcherExtensions::Add(IAppLifecycleDispatcher& dispatcher,
                                                             LifecycleHandlerPtr handler, AppHostLayer layer, int order)
{
    const auto descriptor = std::make_shared<AppLifecycleHandlerDescriptor>(std::move(handler), layer, order);
    // If the handler is already listed, the dispatcher drops this descriptor, and the one returned
    // is then not in the list.
    dispatcher.Add(descriptor);
    return descriptor;
}

} // namespace framework::host
