/*
 * Delivers the network status from either the Android library, by Java calls and a callback, or a
 * loop that polls the engine. Both report through the static setter in the base class, which the
 * static Android callback can reach without an object. Constructing a source starts its reporting.
 */
#include "framework/core/network/Reachability.h"

#include "framework/android/XoAndroidJavaCallback.h"
#include "framework/android/XoAndroidJavaSingletone.h"
#include "platform/device/Application.h"

namespace framework::core {
namespace {

using android::XoAndroidJavaCallback;
using Java = android::XoAndroidJavaSingletone<ReachabilityAndroid>;

NetworkStatus NetworkStatusByType(bool isOnline)
{
    return isOnline ? NetworkStatus::ReachableViaWiFi : NetworkStatus::NotReachable;
}

} // namespace

ReachabilityAndroid::ReachabilityAndroid(StatusSetter setter) : Reachability(std::move(setter))
{
    // The class name is registered before the first call through Java. The base constructor has
    // already stored the setter, so a report during init finds it.
    Java::RegisterClassName(ClassName);
    Java::CallStatic(MethodInit, {XoAndroidJavaCallback::ProxyCallback(&NetworkReachabilityChanged,
                                                                       XoAndroidJavaCallback::kAtOnce)});
}

NetworkStatus ReachabilityAndroid::GetNetworkStatus() const
{
    // The number is cast unchecked, so the Java side must use the values of NetworkStatus.
    return static_cast<NetworkStatus>(Java::CallStatic<int>(MethodGetNetworkStatus));
}

void ReachabilityAndroid::NetworkReachabilityChanged(int status)
{
    networkStatusSetter_(static_cast<NetworkStatus>(status));
}

void ReachabilityEditorHandler::Initialize(ReachabilityEditor& reachability)
{
    reachability_ = &reachability;
    // Recorded before the loop starts, so the first pass reports only a change since this point.
    applicationNetworkReachability_ = Application::IsOnline();
    StopChecking();
    // The old source stays cancelled after StopChecking; the new loop needs a fresh one or it
    // would end at once.
    cancellationTokenSource_ = {};
    CheckNetworkReachability(NetworkReachabilityCheckFrequency, cancellationTokenSource_.Token()).Forget();
}

void ReachabilityEditorHandler::SetApplicationNetworkReachability(bool isOnline)
{
    // Stores the new state before reporting and stays silent when it is unchanged. Initialize must
    // have set reachability_ first.
    if (std::exchange(applicationNetworkReachability_, isOnline) != isOnline)
        reachability_->InternetReachabilityChanged(isOnline);
}

Task<> ReachabilityEditorHandler::CheckNetworkReachability(float frequency, CancellationToken token)
{
    while (!token.IsCancelled()) {
        SetApplicationNetworkReachability(Application::IsOnline());
        // Despite its name, frequency is the pause in seconds: 1 waits 1000 milliseconds.
        const Task<> pause = Tasks::Delay(RoundToInt(frequency * 1000), token);
        co_await pause;
    }
}

ReachabilityEditor::ReachabilityEditor(StatusSetter setter) : Reachability(std::move(setter))
{
    handler_.Initialize(*this);
}

NetworkStatus ReachabilityEditor::GetNetworkStatus() const
{
    return NetworkStatusByType(Application::IsOnline());
}

void ReachabilityEditor::InternetReachabilityChanged(bool isOnline)
{
    networkStatusSetter_(NetworkStatusByType(isOnline));
}

} // namespace framework::core
