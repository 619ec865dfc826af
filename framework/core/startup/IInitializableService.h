#pragma once

#include "framework/core/startup/InitializationStatus.h"

namespace framework::core {

class IInitializableService;
class IServiceContainer;

using InitializationErrorCallback = Callback<IInitializableService&, InitializationStatus>;

/// A service that the start-up queue waits for.
class IInitializableService {
public:
    virtual ~IInitializableService() = default;

    /// Reports exactly once through one of the callbacks, now or later, on the main thread.
    virtual void InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                                   InitializationErrorCallback onErrorCallback) = 0;
};

/// Gives a class its place in the start-up queue (lower starts earlier) and the abstraction, if any, under which it
/// is registered when it has started:
///
///     using InitQueueService = InitQueueServiceAttribute<-250, IScheduler>;
template <int Order, class Abstraction = void, class... Dependencies>
struct InitQueueServiceAttribute {
    static constexpr int order = Order;
    using BindTo = Abstraction;
};

} // namespace framework::core
