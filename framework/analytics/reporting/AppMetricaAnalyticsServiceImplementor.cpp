/*
 * Passes analytics events to the reporting SDK and reports initialization as successful within the
 * call itself.
 */
#include "framework/analytics/reporting/AppMetricaAnalyticsServiceImplementor.h"

#include "framework/core/debug/CustomDebug.h"
#include "platform/sdk/analytics/ReportingSdk.h"

namespace framework::analytics {

void AppMetricaAnalyticsServiceImplementor::Initialize()
{
    OnServiceInitialized.Raise(*this, InitializationStatus::Success);
}

void AppMetricaAnalyticsServiceImplementor::SendEvent(const std::string& eventName, const EventParameters& parameters)
{
    CustomDebug::Log("APPMETRICA " + eventName);
    sdk::ReportingSdk::Report(eventName, parameters);
    // The flush has to follow the report, so that a "level_start" just added leaves with the
    // buffer; other names wait there for the SDK.
    if (forceSendEvents_.contains(eventName))
        sdk::ReportingSdk::FlushBuffer();
}

} // namespace framework::analytics
