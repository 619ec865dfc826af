#pragma once

#include "framework/analytics/crash/IFirebaseModule.h"

// Modules for the areas of the SDK that a build leaves out. They answer at once, with nothing.

namespace framework::analytics {

// Overrides nothing, so the behaviour is whatever the interface itself provides.
class FirebaseInitializationDummy final : public IFirebaseInitialization {};

// Not final, unlike the other dummies, so a class can derive from it and override only some of its
// methods.
class FirebaseAnalyticsDummy : public IFirebaseAnalytics {
public:
    void SetUserConsent(bool) override {}
    void LogEvent(const std::string&, const TypedParameters&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetScreenName(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
};

class FirebaseCrashlyticsDummy final : public IFirebaseCrashlytics {
public:
    void SetUserMetadata(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    /// With nowhere to report it, the exception must not be lost.
    void LogException(const std::exception& exception) override { throw std::runtime_error(exception.what()); }
};

class FirebaseAuthenticationDummy final : public IFirebaseAuthentication {
public:
    bool IsLoggedIn() const override { return false; }
    // The callback runs inside the call, so the caller must have its own state ready before
    // signing in.
    void SignIn(const std::string&, Callback<bool> callback) override { callback(false); }
};

class FirebaseDatabaseDummy final : public IFirebaseDatabase {
public:
    void SetUserData(const std::string&, Callback<bool> callback) override { callback(false); }
    // The text is a temporary that lives only during the callback; a receiver that wants to keep
    // it has to copy it.
    void GetUserData(Callback<const std::string&> callback) override { callback(""); }
};

class FirebaseRemoteConfigDummy final : public IFirebaseRemoteConfig {
public:
    Task<> Initialize(const XoFirebaseSettings*) override
    {
        // Raised before the task is returned, so a listener has to subscribe before it calls
        // Initialize. The false agrees with IsDataFetched, which tells callers that the zeros
        // below are not fetched values.
        OnRemoteConfigFetch.Raise(false);
        return Tasks::Completed();
    }

    bool IsDataFetched() const override { return false; }
    float GetRemoteSettingsFloat(const std::string&) const override { return 0; }
    int GetRemoteSettingsInt(const std::string&) const override { return 0; }
    bool GetRemoteSettingsBool(const std::string&) const override { return false; }
    std::string GetRemoteSettingsString(const std::string&) const override { return {}; }
};

class FirebaseInstallationsDummy final : public IFirebaseInstallations {
public:
    void FetchInstanceId(Callback<const std::string&> callback) override { callback(""); }
};

} // namespace framework::analytics
