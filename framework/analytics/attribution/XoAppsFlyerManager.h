#pragma once

#include "framework/analytics/IAnalyticsManager.h"
#include "framework/analytics/attribution/XoAppsFlyerSettings.h"
#include "framework/core/startup/InitializationStatus.h"

namespace framework::analytics {

/// The attribution SDK behind the Android library. Its two events are raised on the Java thread that answers.
class XoAppsFlyerManager {
public:
    static constexpr const char* DefaultCampaignName = "CommonxPromo";

    static inline Event<InitializationStatus> OnAppsFlyerInit;
    static inline Event<> OnConversionDataReceived;

    /// Must come before `Initialize`, which otherwise quits the application.
    static void SetUserConsent(bool isConsentAvailable);
    /// Only the first call counts; a later one is never answered.
    static void Initialize(const AppsFlyerSettings& settings, const std::string& deviceId);
    /// The same from the settings asset, once the device's id is known.
    static void Initialize(std::optional<bool> isDebug = {});
    static bool IsInitializationStarted();

    /// Any thread, also before the start.
    static void LogRichEvent(const std::string& eventName, const EventParameters& parameters);
    static void LogEvent(const std::string& eventName, const std::string& value);

    static std::string XoAppsFlyerGetAppsFlyerUID();
    /// The campaign that brought the player. Any thread.
    static std::string GetCampaignName();
    static void SetCustomerUserId(const std::string& customerUserId);

    /// Over HTTP. The callback learns whether the answer was 200; a request that fails outright calls nothing.
    static void TrackCrossPromoImpression(const std::string& appId, const EventParameters& parameters,
                                          Callback<bool> callback = {});
    static void TrackCrossPromoClick(const std::string& appId, const EventParameters& parameters,
                                     Callback<bool> callback = {});
};

} // namespace framework::analytics
