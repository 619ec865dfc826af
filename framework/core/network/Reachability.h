#pragma once

#include "framework/core/network/ReachabilityHandler.h"
#include "platform/tasks/Task.h"

namespace framework::core {

/// A source of the network status. Changes go to the setter of whichever source was made last.
class Reachability {
public:
    using StatusSetter = Callback<NetworkStatus>;

    virtual ~Reachability() = default;
    virtual NetworkStatus GetNetworkStatus() const = 0;

protected:
    explicit Reachability(StatusSetter setter) { networkStatusSetter_ = std::move(setter); }

    static inline StatusSetter networkStatusSetter_;
};

/// Asks the Android library, which goes on reporting changes after this object is gone.
class ReachabilityAndroid final : public Reachability {
public:
    static constexpr const char* ClassName = "XoNetworkReachability";
    static constexpr const char* MethodInit = "XoNetworkReachabilityInit";
    static constexpr const char* MethodGetNetworkStatus = "XoNetworkReachabilityNetworkStatus";

    explicit ReachabilityAndroid(StatusSetter setter);

    NetworkStatus GetNetworkStatus() const override;

private:
    static void NetworkReachabilityChanged(int status);
};

class ReachabilityEditor;

/// Polls the engine on the main thread and tells its editor variant of each change.
class ReachabilityEditorHandler : public Trackable {
public:
    /// In seconds.
    static constexpr float NetworkReachabilityCheckFrequency = 1;

    void Initialize(ReachabilityEditor& reachability);
    void StopChecking() { cancellationTokenSource_.Cancel(); }

    bool ApplicationNetworkReachability() const { return applicationNetworkReachability_; }
    void SetApplicationNetworkReachability(bool isOnline);

private:
    Task<> CheckNetworkReachability(float frequency, CancellationToken token);

    bool applicationNetworkReachability_ = false;
    CancellationSource cancellationTokenSource_;
    Ref<ReachabilityEditor> reachability_;
};

/// Asks the engine, for runs without the Android library. A desktop's connection counts as Wi-Fi.
class ReachabilityEditor final : public Trackable, public Reachability {
public:
    explicit ReachabilityEditor(StatusSetter setter);

    NetworkStatus GetNetworkStatus() const override;
    void InternetReachabilityChanged(bool isOnline);
    ReachabilityEditorHandler& Handler() { return handler_; }

private:
    ReachabilityEditorHandler handler_;
};

} // namespace framework::core
