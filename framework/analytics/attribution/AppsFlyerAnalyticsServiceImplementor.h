/*
 * Lets AppsFlyer be driven like any other analytics service. The manager is a private base, so
 * callers reach only the functions named in the using declarations, while events leave through
 * SendEvent and the start goes through Initialize. SetDeviceId merely stores the id that
 * Initialize hands over, so it has to be called first.
 */
#pragma once

#include "framework/analytics/IAnalyticsService.h"
#include "framework/analytics/attribution/XoAppsFlyerManager.h"

namespace framework::analytics {

/// Starts `XoAppsFlyerManager` and sends it each event on the worker thread. It has no user properties.
class AppsFlyerAnalyticsServiceImplementor final : public IAnalyticsService, private XoAppsFlyerManager {
public:
    // Both the service's type and its key in ModulesSamplingAbTestData; sampling data that use an
    // old value would no longer match after a change.
    static constexpr const char* kModuleName = "Modules.AppsFlyer.AppsFlyerAnalyticsServiceImplementor";

    explicit AppsFlyerAnalyticsServiceImplementor(AppsFlyerSettings settings) : appsFlyerSettings_(std::move(settings))
    {}

    AnalyticsServiceType Type() const override { return {kModuleName}; }
    bool IsAsyncWorkAvailable() const override { return true; }
    bool IsAsyncInitializationEnabled() const override { return false; }

    void SetDeviceId(const std::string& userId) override { deviceId_ = userId; }
    void PreInitialize() override {}
    void SetUserConsent(bool isConsentAvailable) override;
    void Initialize() override;

    void SendEvent(const std::string& eventName, const EventParameters& parameters = {}) override;
    void SetUserProperty(const std::string&, const std::string&) override {}

    using XoAppsFlyerManager::TrackCrossPromoClick;
    using XoAppsFlyerManager::TrackCrossPromoImpression;
    using XoAppsFlyerManager::XoAppsFlyerGetAppsFlyerUID;

private:
    void XoAppsFlyerManager_OnAppsFlyerInit(InitializationStatus status);

    AppsFlyerSettings appsFlyerSettings_;
    std::string deviceId_;
};

} // namespace framework::analytics
