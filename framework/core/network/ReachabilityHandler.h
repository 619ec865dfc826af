#pragma once

#include "framework/Vocabulary.h"

#include <atomic>

namespace framework::core {

NAMED_ENUM(NetworkStatus, NotReachable = 0, ReachableViaWwan = 1, ReachableViaWiFi = 2);

/// Whether, and how, the device is online. The first use must be on the main thread; after that, any.
class ReachabilityHandler : public Trackable {
public:
    /// Raised on changes only, on the thread that reports them.
    Event<core::NetworkStatus> NetworkReachabilityStatusChanged;

    static ReachabilityHandler& Instance();

    core::NetworkStatus NetworkStatus() const { return networkStatus_; }

private:
    ReachabilityHandler();

    void SetNetworkStatus(core::NetworkStatus status);

    std::atomic<core::NetworkStatus> networkStatus_{};
};

} // namespace framework::core
