/*
 * Makes Firebase available as one analytics service and, through the using declarations, as the
 * access point for its remote settings, user data, sign-in and crash reports. The manager is a
 * private base, so what is not named there stays hidden: the analytics user id, for instance, is
 * set through SetDeviceId, which knows whether the start is over.
 */
#pragma once

#include "framework/analytics/IAnalyticsService.h"
#include "framework/analytics/crash/FirebaseManager.h"
#include "framework/analytics/crash/XoFirebaseSettings.h"

namespace framework::analytics {

/// Starts `FirebaseManager`, gives it the device's id, and sends it each event on the worker thread.
class FirebaseAnalyticsServiceImplementor final : public IAnalyticsService, private FirebaseManager {
public:
    // Also the key of this service's entry in ModulesSamplingAbTestData, which exempts it from
    // sampling.
    static constexpr const char* kModuleName = "Modules.Firebase.FirebaseAnalyticsServiceImplementor";

    // Keeps a reference, not a copy, so the settings have to exist at least until Initialize
    // passes them on.
    explicit FirebaseAnalyticsServiceImplementor(const XoFirebaseSettings& settings) : settings_(&settings) {}

    AnalyticsServiceType Type() const override { return {kModuleName}; }
    bool IsAsyncWorkAvailable() const override { return true; }
    bool IsAsyncInitializationEnabled() const override { return false; }

    void SetDeviceId(const std::string& userId) override;
    void PreInitialize() override {}
    void SetUserConsent(bool isConsentAvailable) override;
    void Initialize() override;

    void SendEvent(const std::string& eventName, const EventParameters& parameters = {}) override;
    void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) override;

    using FirebaseManager::FetchInstanceId;
    using FirebaseManager::GetRemoteSettingsBool;
    using FirebaseManager::GetRemoteSettingsFloat;
    using FirebaseManager::GetRemoteSettingsInt;
    using FirebaseManager::GetRemoteSettingsString;
    using FirebaseManager::GetUserData;
    using FirebaseManager::IsLoggedIn;
    using FirebaseManager::LogException;
    using FirebaseManager::SetCrashlyticsUserId;
    using FirebaseManager::SetCrashlyticsUserMetadata;
    using FirebaseManager::SetScreenName;
    using FirebaseManager::SetUserData;
    using FirebaseManager::SignIn;

private:
    void FirebaseManager_OnInitialize();
    void FinishInitialization(const std::string& deviceId);

    Ref<const XoFirebaseSettings> settings_;
    bool isInitialized_ = false;
    // The latest id given. If it is still empty when FirebaseManager has started, the id is
    // requested from DeviceInfo.
    std::string savedDeviceId_;
};

} // namespace framework::analytics
