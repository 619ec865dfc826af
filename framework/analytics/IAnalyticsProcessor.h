#pragma once

#include "framework/analytics/IAnalyticsService.h"

namespace framework::analytics {

/// Starts the analytics services and hands each event to those that started.
class IAnalyticsProcessor : public IEventLogger,
                            public ITypedEventLogger,
                            public IUserPropertySetter,
                            public ITypedUserPropertySetter {
public:
    using IEventLogger::SendEvent;
    using ITypedEventLogger::SendEvent;
    using ITypedUserPropertySetter::SetUserProperty;
    using IUserPropertySetter::SetUserProperty;

    virtual void Initialize(AnalyticsServices services) = 0;
    /// Raised on the main thread when every service has reported.
    virtual Event<InitializationStatus>& InitializedEvent() = 0;

    /// Null when that service has not started.
    virtual IAnalyticsService* GetService(const AnalyticsServiceType& type) = 0;

    template <class Service>
    Service* GetService()
    {
        return dynamic_cast<Service*>(GetService(AnalyticsServiceType::Of<Service>()));
    }
};

} // namespace framework::analytics
