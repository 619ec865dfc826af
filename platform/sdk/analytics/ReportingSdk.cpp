/*
 * Writes event reports to a journal and then passes them to the listeners of `OnReport`.
 */
#include "platform/sdk/analytics/ReportingSdk.h"

#include "platform/sdk/SdkRecords.h"

#include <nlohmann/json.hpp>

namespace platform::sdk {
namespace {

constexpr std::string_view kJournal = "reporting";

} // namespace

void ReportingSdk::Report(const std::string& eventName, const Parameters& parameters)
{
    // Typed as an object, so a report without parameters is written with an empty object and not
    // with null.
    const JsonValue::object_t fields(parameters.begin(), parameters.end());
    SdkRecords::Append(kJournal, "event", {{"name", eventName}, {"parameters", fields}});
    OnReport.Raise(eventName, parameters);
}

void ReportingSdk::FlushBuffer()
{
    SdkRecords::Append(kJournal, "flush", {});
}

} // namespace platform::sdk
