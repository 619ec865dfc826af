#pragma once

#include "platform/core/Enum.h"
#include "platform/core/OrderedMap.h"
#include "platform/tasks/Task.h"

#include <string>
#include <variant>

namespace platform::sdk {

NAMED_ENUM(DependencyStatus, Available, Missing, Outdated);

/// The stand-in for the analytics SDK with crash reporting. Its journal is `sdk/crash-analytics.jsonl`. Any thread.
class CrashAnalyticsSdk {
public:
    using Value = std::variant<std::string, std::int64_t, double>;
    using Parameters = OrderedMap<std::string, Value>;

    static Task<DependencyStatus> CheckDependencies();
    /// Also writes every call to the engine's log.
    static void SetVerbose(bool isVerbose);
    /// While it is off, events, user properties and screens are dropped. It starts on.
    static void SetCollectionEnabled(bool isEnabled);

    static void LogEvent(const std::string& name, const Parameters& parameters = {});
    static void SetUserProperty(const std::string& name, const std::string& value);
    static void SetScreen(const std::string& name, const std::string& screenClass);
    static void SetUserId(const std::string& userId);

    /// Goes with every crash report.
    static void SetCrashKey(const std::string& key, const std::string& value);
    static void SetCrashUserId(const std::string& userId);
    static void RecordException(const std::exception& exception);
};

} // namespace platform::sdk
