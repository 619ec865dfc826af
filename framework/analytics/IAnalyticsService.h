#pragma once

#include "framework/analytics/IAnalyticsManager.h"
#include "framework/core/startup/IInitializable.h"

namespace framework::analytics {

/// The adapter of one analytics back end. Its class has a `kModuleName`, by which sampling data name it.
class IAnalyticsService : public IInitializable, public IEventLogger, public IUserPropertySetter {
public:
    virtual AnalyticsServiceType Type() const = 0;
    /// Whether it sends its events on the worker thread.
    virtual bool IsAsyncWorkAvailable() const = 0;
    /// Called before `Initialize`.
    virtual void SetDeviceId(const std::string& userId) = 0;
};

using AnalyticsServices = std::vector<std::shared_ptr<IAnalyticsService>>;

} // namespace framework::analytics
