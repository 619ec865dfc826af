#pragma once

#include "framework/analytics/crash/FirebaseDummies.h"

namespace framework::analytics {

/// Has the SDK check its dependencies before any other area starts. A failure is logged and stops nothing.
class FirebaseInitializationImplementation final : public IFirebaseInitialization {
public:
    int InitializationPriority() const override { return 100; }
    Task<> Initialize(const XoFirebaseSettings* settings) override;
};

/// Tells the SDK who the user is and what they allow, and nothing about the game.
class FirebaseAnalyticsAttribution : public FirebaseAnalyticsDummy {
public:
    void SetUserConsent(bool isConsentAvailable) override;
    void SetUserId(const std::string& userId) override;
};

/// Also sends the game's events, properties and screens.
class FirebaseAnalyticsImplementation final : public FirebaseAnalyticsAttribution {
public:
    void LogEvent(const std::string& eventName, const TypedParameters& parameters) override;
    void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) override;
    void SetScreenName(const std::string& screenName, const std::string& screenClass) override;
};

class FirebaseCrashlyticsImplementation final : public IFirebaseCrashlytics {
public:
    void SetUserMetadata(const std::string& dataKey, const std::string& dataValue) override;
    void SetUserId(const std::string& userId) override;
    void LogException(const std::exception& exception) override;
};

} // namespace framework::analytics
