/*
 * Formats time spans by joining two-digit numbers with colons; the variants differ in which units
 * they show and how they treat spans that are not positive.
 */
#include "framework/core/text/TimeSpanExtension.h"

namespace framework::core::TimeSpanExtension {
namespace {

std::string TwoDigits(int value)
{
    // The sign is written separately because a width of two would count it: -5 becomes "-05".
    return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value));
}

std::string Pair(int first, int second)
{
    return TwoDigits(first) + ":" + TwoDigits(second);
}

} // namespace

std::string ToHHMMSS(TimeSpan span)
{
    // Checked here too, as `ToHHMM` would supply only "00:00".
    return span > TimeSpan() ? ToHHMM(span) + ":" + TwoDigits(span.Seconds()) : "00:00:00";
}

std::string ToHHMM(TimeSpan span)
{
    return span > TimeSpan() ? Pair(span.Hours(), span.Minutes()) : "00:00";
}

std::string ToMMSS(TimeSpan span)
{
    return span > TimeSpan() ? Pair(span.Minutes(), span.Seconds()) : "00:00";
}

std::string ToTimerString(TimeSpan span)
{
    return Pair(span.Hours() * 60 + span.Minutes(), span.Seconds());
}

std::string ToShortTimeString(TimeSpan span)
{
    // The hours are not padded: five hours give "5:00:00".
    return fmt::format("{}:{}", span.Days() * 24 + span.Hours(), Pair(span.Minutes(), span.Seconds()));
}

} // namespace framework::core::TimeSpanExtension
