/*
 * Caches the reported network status in an atomic and raises an event when a report changes it.
 */
#include "framework/core/network/ReachabilityHandler.h"

#include "framework/core/network/Reachability.h"

namespace framework::core {

ReachabilityHandler& ReachabilityHandler::Instance()
{
    static ReachabilityHandler instance;
    return instance;
}

ReachabilityHandler::ReachabilityHandler()
{
    const ReachabilityAndroid bridge({this, &ReachabilityHandler::SetNetworkStatus});
    networkStatus_ = bridge.GetNetworkStatus();
}

void ReachabilityHandler::SetNetworkStatus(core::NetworkStatus status)
{
    // One atomic step, so two threads reporting the same change raise it once.
    if (networkStatus_.exchange(status) != status)
        NetworkReachabilityStatusChanged.Raise(status);
}

} // namespace framework::core
