#pragma once

#include <string>
#include <vector>

namespace framework::core {

/// Says which events an analytics service is not to send. Optional: without one nothing is blocked.
class IEventsSamplingService {
public:
    virtual ~IEventsSamplingService() = default;

    virtual bool IsBlockingEventsEnabledForModule(const std::string& moduleName) = 0;
    virtual std::vector<std::string> FindBlockedEventsListForModule(const std::string& moduleName) = 0;
};

} // namespace framework::core
