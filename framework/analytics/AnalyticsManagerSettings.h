#pragma once

#include "framework/analytics/IAnalyticsService.h"

namespace framework::analytics {

/// The analytics services that the application wants started. It registers this before start-up.
class IAnalyticsManagerSettings {
public:
    virtual ~IAnalyticsManagerSettings() = default;
    virtual const AnalyticsServices& Services() const = 0;
};

class AnalyticsManagerSettings final : public IAnalyticsManagerSettings {
public:
    AnalyticsManagerSettings() = default;
    explicit AnalyticsManagerSettings(AnalyticsServices services) : services_(std::move(services)) {}

    const AnalyticsServices& Services() const override { return services_; }
    void SetServices(AnalyticsServices services) { services_ = std::move(services); }

private:
    AnalyticsServices services_;
};

} // namespace framework::analytics
