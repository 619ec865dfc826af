#pragma once

#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"

#include <string>

namespace platform::sdk {

/// The stand-in for the analytics SDK that takes plain event reports. Its journal is `sdk/reporting.jsonl`.
class ReportingSdk {
public:
    using Parameters = OrderedMap<std::string, std::string>;

    /// Raised for every report, on the reporting thread.
    static inline Event<const std::string&, const Parameters&> OnReport;

    static void Report(const std::string& eventName, const Parameters& parameters);
    /// Sends what has been reported without waiting for a full batch.
    static void FlushBuffer();
};

} // namespace platform::sdk
