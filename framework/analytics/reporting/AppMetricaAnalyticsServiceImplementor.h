#pragma once

#include "framework/analytics/IAnalyticsService.h"

#include <set>

namespace framework::analytics {

/// Reports every event at once, and has the SDK send its buffer after those about levels.
class AppMetricaAnalyticsServiceImplementor final : public IAnalyticsService {
public:
    static constexpr const char* kModuleName = "Modules.AppMetrica.AppMetricaAnalyticsServiceImplementor";

    AnalyticsServiceType Type() const override { return {kModuleName}; }
    bool IsAsyncWorkAvailable() const override { return false; }
    bool IsAsyncInitializationEnabled() const override { return true; }

    // The SDK identifies the device itself, and has no consent switch and no user properties.
    void SetDeviceId(const std::string&) override {}
    void PreInitialize() override {}
    void SetUserConsent(bool) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}

    void Initialize() override;
    void SendEvent(const std::string& eventName, const EventParameters& parameters = {}) override;

private:
    std::set<std::string> forceSendEvents_{"level_start", "level_finish"};
};

} // namespace framework::analytics
