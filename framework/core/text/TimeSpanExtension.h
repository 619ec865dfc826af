#pragma once

#include "framework/Vocabulary.h"
#include "platform/core/DateTime.h"

/// Clock-style texts of a length of time.
namespace framework::core::TimeSpanExtension {

/// These drop the larger units, and show zeros for a span that is not positive.
std::string ToHHMMSS(TimeSpan span);
std::string ToHHMM(TimeSpan span);
std::string ToMMSS(TimeSpan span);

/// Minutes, the hours counted in, and seconds: "65:07".
std::string ToTimerString(TimeSpan span);
/// Hours, the days counted in, minutes and seconds: "26:03:04".
std::string ToShortTimeString(TimeSpan span);

} // namespace framework::core::TimeSpanExtension
