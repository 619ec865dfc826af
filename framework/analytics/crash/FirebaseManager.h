#pragma once

#include "framework/analytics/crash/IFirebaseModule.h"

namespace framework::analytics {

/// The analytics SDK with crash reporting, as a table of modules. Nothing here waits for its start.
class FirebaseManager {
public:
    /// Raised on the main thread when every module has started.
    static inline Event<> OnInitialize;

    /// Must come before `Initialize`, which otherwise quits the application.
    static void SetUserConsent(bool isConsentAvailable);
    /// Without settings, the game's events are not sent.
    static void Initialize(const XoFirebaseSettings* settings);

    /// Null for an area that has no module. Any thread.
    template <class Area>
    static std::shared_ptr<Area> GetModule()
    {
        for (const std::shared_ptr<IFirebaseModule>& candidate : Modules()) {
            if (auto found = std::dynamic_pointer_cast<Area>(candidate))
                return found;
        }
        return nullptr;
    }

    static void LogEvent(const std::string& eventName, const TypedParameters& parameters);
    static void SetUserProperty(const std::string& propertyName, const std::string& propertyValue);
    static void SetScreenName(const std::string& screenName, const std::string& screenClass);
    static void SetUserId(const std::string& userId);

    static void SetCrashlyticsUserMetadata(const std::string& dataKey, const std::string& dataValue);
    static void SetCrashlyticsUserId(const std::string& userId);
    static void LogException(const std::exception& exception);

    static bool IsLoggedIn();
    static void SignIn(const std::string& token, const Callback<bool>& callback);

    static void SetUserData(const std::string& data, const Callback<bool>& callback);
    static void GetUserData(const Callback<const std::string&>& callback);

    static float GetRemoteSettingsFloat(const std::string& key);
    static int GetRemoteSettingsInt(const std::string& key);
    static bool GetRemoteSettingsBool(const std::string& key);
    static std::string GetRemoteSettingsString(const std::string& key);

    static void FetchInstanceId(const Callback<const std::string&>& callback);

private:
    static std::vector<std::shared_ptr<IFirebaseModule>> Modules();
};

} // namespace framework::analytics
