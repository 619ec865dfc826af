#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/device/DeviceIdentity.h"
#include "platform/sdk/SystemOverlay.h"
#include "platform/sdk/java/StandInClasses.h"

namespace platform::sdk {
namespace {

/// Passes one of the application's events on to the callback that the game registered last.
class Relay : public Trackable {
public:
    // Subscribes once, for the life of the relay, whether or not a callback is set; until then
    // events go to a null callback, which Report ignores. Capturing this is sound because the
    // mutex member makes a Relay impossible to copy or move.
    Relay(Event<bool>& source, JavaValue (*convert)(bool))
    {
        source.Subscribe(this, [this, convert](bool value) { Report(CurrentCallback(), {convert(value)}); });
    }

    // Replaces the earlier callback, so there is one listener at a time. A null pointer silences
    // the relay.
    void SetCallback(JavaProxyPtr callback)
    {
        std::scoped_lock lock(mutex_);
        callback_ = std::move(callback);
    }

private:
    // Copies the pointer and lets go of the lock before the callback runs. Calling it under the
    // lock would deadlock when the game registers a new callback from inside the old one.
    JavaProxyPtr CurrentCallback()
    {
        std::scoped_lock lock(mutex_);
        return callback_;
    }

    std::mutex mutex_;
    JavaProxyPtr callback_;
};

// Only a bool is known, so true gives 2 and false gives 0; kinds of connection are not told apart.
JavaValue NetworkStatus(bool isOnline)
{
    constexpr int kNotReachable = 0;
    constexpr int kWiFi = 2;
    return isOnline ? kWiFi : kNotReachable;
}

/// The buttons come as positive, negative and neutral; one without a label is not shown.
void ShowPopup(std::string title, std::string message, bool isCancelable, const JavaTextArray& labels,
               JavaProxyPtr positive, JavaProxyPtr negative, JavaProxyPtr neutral, bool isBoldAcceptButton)
{
    // Callbacks, names and labels are matched by slot, so all three must keep the same order.
    const std::array callbacks{positive, negative, neutral};
    const std::array names{"positiveButton", "negativeButton", "neutralButton"};

    SystemDialog dialog{.title = std::move(title), .message = std::move(message), .isCancelable = isCancelable};
    // Stops at the shorter list: two labels leave out the neutral button, and a fourth label is
    // ignored.
    for (std::size_t slot = 0; slot < std::min(labels.size(), callbacks.size()); ++slot) {
        // Skipping does not shift the slots: with the labels "Yes", null and "Later", the last is
        // still neutralButton with the neutral callback.
        if (!labels[slot])
            continue;
        dialog.buttons.push_back({.name = names[slot],
                                  .label = *labels[slot],
                                  .isBold = slot == 0 && isBoldAcceptButton,
                                  .onClick = Unowned([callback = callbacks[slot]] { Report(callback); })});
    }
    SystemOverlay::ShowDialog(std::move(dialog));
}

} // namespace

JavaClassDefinition ActivityClass()
{
    // Shared, because the method table stores its functions in std::function, which must be
    // copyable, and a Relay is not. Each copy of the definition then reaches the same relay.
    const auto visibility =
        std::make_shared<Relay>(Application::OnVisibilityChanged, [](bool isVisible) { return JavaValue(isVisible); });
    const auto setDebug = [](bool isEnabled) {
        if (isEnabled)
            Log::Info("The Java classes are local stand-ins; their records are under sdk/ in the data folder.");
    };
    // A desktop install came from no store: there is neither a newer version to ask for nor a referrer.
    const auto no = [] { return false; };
    const auto nothing = [] { return std::string(); };

    return JavaClassDefinition()
        .Method("XoActivitySetDebugEnable", setDebug)
        .Method("XoActivitySetCallbackChangeVisibleState",
                [visibility](JavaProxyPtr callback) { visibility->SetCallback(std::move(callback)); })
        .Method("XoActivityShowToast", &SystemOverlay::ShowToast)
        .Method("XoActivityShowPopup", &ShowPopup)
        .Method("XoActivityIsNeedToUpdate", no)
        .Method("XoActivityProcessReferrer", [] {})
        .Method("XoActivityGetIsReferrerInfoValid", no)
        .Method("XoActivityGetReferrerScheme", nothing)
        .Method("XoActivityGetReferrerInfo", nothing)
        .Method("XoActivityGetReferrerString", nothing);
}

JavaClassDefinition ReachabilityClass()
{
    // The same converter serves the event and the direct query below, so both report the same
    // numbers.
    const auto changes = std::make_shared<Relay>(Application::OnOnlineChanged, &NetworkStatus);
    return JavaClassDefinition()
        .Method("XoNetworkReachabilityInit",
                [changes](JavaProxyPtr callback) { changes->SetCallback(std::move(callback)); })
        .Method("XoNetworkReachabilityNetworkStatus", [] { return NetworkStatus(Application::IsOnline()); });
}

JavaClassDefinition UtilitiesClass()
{
    // Other keys read as 0, so the caller cannot tell an unknown key from a stored 0.
    const auto manifestInteger = [](const std::string& key) {
        constexpr int kSplashFillsScreen = 2;
        return key == "engine.splash-mode" ? kSplashFillsScreen : 0;
    };
    return JavaClassDefinition()
        .Method("UtilitiesGetAmazonAdvertisingId", &DeviceIdentity::AdvertisingId)
        .Method("UtilitiesGetMetaDataInt", manifestInteger);
}

} // namespace platform::sdk
