#pragma once

#include "framework/analytics/IAnalyticsManager.h"
#include "framework/core/startup/IInitializableService.h"

namespace framework::analytics {

class IAnalyticsProcessor;

/// Until the processor is registered, it keeps what is sent in the preferences, without limit and across restarts.
/// The first event after that replays the kept events, and the first property the kept properties.
class AnalyticsManager final : public IAnalyticsManager {
public:
    using InitQueueService = InitQueueServiceAttribute<-999, IAnalyticsManager>;

    static constexpr const char* AnalyticsEventCache = "analytics_event_cache";
    static constexpr const char* AnalyticsPropertyCache = "analytics_property_cache";

    /// Null until the start-up queue has registered it.
    static IAnalyticsManager* Instance();

    AnalyticsManager();
    ~AnalyticsManager() override;

    void SendEvent(const std::string& eventName, const EventParameters& parameters = {}) override;
    void SendEvent(const AnalyticsServiceType& type, const std::string& eventName,
                   const EventParameters& parameters) override;
    void SendEvent(const std::vector<AnalyticsServiceType>& types, const std::string& eventName,
                   const EventParameters& parameters) override;

    void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) override;
    void SetUserProperty(const AnalyticsServiceType& type, const std::string& propertyName,
                         const std::string& propertyValue) override;
    void SetUserProperty(const std::vector<AnalyticsServiceType>& types, const std::string& propertyName,
                         const std::string& propertyValue) override;

private:
    struct CachedEvent;
    struct CachedUserProperty;

    std::vector<CachedEvent> cachedEvents_;
    std::vector<CachedUserProperty> cachedUserProperties_;
};

} // namespace framework::analytics
