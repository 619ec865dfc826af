/*
 * Writes analytics and crash calls to one journal along two paths. `Record` writes
 * unconditionally, while `Collect` first asks the collection switch. Events, user properties and
 * screens take the second path; ids, crash keys and exceptions take the first, so they are kept
 * while collection is off.
 */
#include "platform/sdk/analytics/CrashAnalyticsSdk.h"

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/sdk/SdkRecords.h"

#include <nlohmann/json.hpp>

#include <atomic>

namespace platform::sdk {
namespace {

constexpr std::string_view kJournal = "crash-analytics";

std::atomic<bool> verbose = false;
std::atomic<bool> collecting = true;

void Record(std::string_view call, const JsonValue& details)
{
    // The log line shows just the call and its name; details without a name, such as those of
    // `user-id`, leave that place empty.
    if (verbose)
        Log::Info("[{}] {} {}", kJournal, call, details.value("name", ""));
    SdkRecords::Append(kJournal, call, details);
}

void Collect(std::string_view call, const JsonValue& details)
{
    if (collecting)
        Record(call, details);
}

} // namespace

Task<DependencyStatus> CrashAnalyticsSdk::CheckDependencies()
{
    // Suspends once, so the status comes after a yield and not straight from the call.
    co_await Tasks::Yield();
    co_return DependencyStatus::Available;
}

void CrashAnalyticsSdk::SetVerbose(bool isVerbose)
{
    verbose = isVerbose;
}

void CrashAnalyticsSdk::SetCollectionEnabled(bool isEnabled)
{
    collecting = isEnabled;
    // Goes past the switch on purpose of order: with `Collect`, turning collection off would leave
    // no entry.
    Record("collection", {{"enabled", isEnabled}});
}

void CrashAnalyticsSdk::LogEvent(const std::string& name, const Parameters& parameters)
{
    JsonValue details = {{"name", name}};
    // The visit keeps the type of the value: an integer 3 stays an integer and text stays text.
    // Without parameters the entry has no `parameters` field.
    for (const auto& [key, value] : parameters)
        details["parameters"][key] = std::visit([](const auto& typed) { return JsonValue(typed); }, value);
    Collect("event", details);
}

void CrashAnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value)
{
    Collect("user-property", {{"name", name}, {"value", value}});
}

void CrashAnalyticsSdk::SetScreen(const std::string& name, const std::string& screenClass)
{
    Collect("screen", {{"name", name}, {"class", screenClass}});
}

void CrashAnalyticsSdk::SetUserId(const std::string& userId)
{
    Record("user-id", {{"id", userId}});
}

void CrashAnalyticsSdk::SetCrashKey(const std::string& key, const std::string& value)
{
    Record("crash-key", {{"name", key}, {"value", value}});
}

void CrashAnalyticsSdk::SetCrashUserId(const std::string& userId)
{
    Record("crash-user-id", {{"id", userId}});
}

void CrashAnalyticsSdk::RecordException(const std::exception& exception)
{
    // `typeid` on the reference gives the thrown type, so a `std::runtime_error` is not recorded
    // as `std::exception`.
    Record("exception", {{"name", TypeName(typeid(exception))}, {"message", exception.what()}});
}

} // namespace platform::sdk
