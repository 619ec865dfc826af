/*
 * Converts between ticks, calendar fields, ISO text and a packed integer, and between UTC and the
 * system's local time. Calendar input goes through CivilTicks, which checks the fields before it
 * counts days, while Civil turns ticks back into a date. Zone conversions rest on OffsetAtUtc;
 * ToLocalTime and ToUniversalTime clamp their results, because an offset near either end of the
 * range would otherwise make the constructor throw.
 */
#include "platform/core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace platform {
namespace {

constexpr std::int64_t kEpochDay = DateTime::kUnixEpochTicks / TimeSpan::kTicksPerDay;
// Lies above kMaxTicks, so bits 0 to 61 hold any valid tick count and bit 62 is free to mark UTC.
constexpr std::int64_t kTicksCeiling = std::int64_t{1} << 62;
constexpr std::uint64_t kLocalBit = std::uint64_t{1} << 63;

std::int64_t ClampedTicks(std::int64_t ticks)
{
    return std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks);
}

std::chrono::year_month_day Civil(std::int64_t ticks)
{
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::kTicksPerDay - kEpochDay));
}

std::int64_t OffsetAtUtc(std::int64_t utcTicks)
{
    // The clamp keeps the count non-negative, so the division rounds down. A failed lookup below
    // counts as no offset.
    const std::time_t seconds =
        ClampedTicks(utcTicks) / TimeSpan::kTicksPerSecond - DateTime::kUnixEpochTicks / TimeSpan::kTicksPerSecond;
    std::tm local{};
    return localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::kTicksPerSecond : 0;
}

// The lookup needs a UTC instant, so the local value first stands in for one, and the rough offset
// found corrects it for a second lookup. At UTC+2, local 14:00 is looked up as 14:00 and then as
// 12:00.
std::int64_t OffsetAtLocal(std::int64_t localTicks)
{
    return OffsetAtUtc(localTicks - OffsetAtUtc(localTicks));
}

std::optional<std::int64_t> CivilTicks(int year, int month, int day, int hour, int minute, int second)
{
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    // The checks above let through dates such as 30 February, which ok() rejects.
    const auto date = std::chrono::year(year) / month / day;
    if (!date.ok())
        return std::nullopt;
    // sys_days counts from 1970, so 1970-01-01 becomes 0 + 719162 days since the start of year 1.
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + kEpochDay;
    return days * TimeSpan::kTicksPerDay + ((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

/// Consumes `text` when it starts with `pattern`, in which '0' stands for any digit.
bool Take(std::string_view& text, std::string_view pattern)
{
    if (text.size() < pattern.size())
        return false;
    for (size_t i = 0; i < pattern.size(); ++i)
        if (pattern[i] == '0' ? text[i] < '0' || text[i] > '9' : text[i] != pattern[i])
            return false;
    text.remove_prefix(pattern.size());
    return true;
}

int TwoDigits(const char* text)
{
    return (text[0] - '0') * 10 + (text[1] - '0');
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds)
{
    // Exceeds kMaxTicks, yet adding it to any valid date still fits in 64 bits. NaN becomes zero.
    constexpr double kLimit = 4e18;
    const double ticks = milliseconds * kTicksPerMillisecond;
    return TimeSpan(std::isnan(ticks) ? 0 : std::llround(std::clamp(ticks, -kLimit, kLimit)));
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind)
{
    if (ticks < 0 || ticks > kMaxTicks)
        throw std::out_of_range("The date is not valid or lies outside the years 1 to 9999");
}

// A failure in CivilTicks becomes -1, which the other constructor rejects by throwing.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(CivilTicks(year, month, day, hour, minute, second).value_or(-1), kind)
{}

std::optional<DateTime> DateTime::ParseIso(std::string_view text)
{
    // Take moves text forward but not start, so the fixed positions below count from the first
    // character.
    const char* start = text.data();
    if (!Take(text, "0000-00-00"))
        return std::nullopt;
    const bool hasTime = Take(text, "T00:00:00");
    const auto timeField = [&](int at) { return hasTime ? TwoDigits(start + at) : 0; };
    auto ticks = CivilTicks(TwoDigits(start) * 100 + TwoDigits(start + 2), TwoDigits(start + 5), TwoDigits(start + 8),
                            timeField(11), timeField(14), timeField(17));
    if (!ticks)
        return std::nullopt;
    if (hasTime && Take(text, ".")) {
        // Each digit weighs a tenth of the one before: .25 adds 2 * 1,000,000 + 5 * 100,000 ticks.
        // From the eighth digit on the unit is 0, so finer digits are read but add nothing.
        std::int64_t unit = TimeSpan::kTicksPerSecond;
        for (const char* digit = text.data(); Take(text, "0"); ++digit)
            *ticks += (*digit - '0') * (unit /= 10);
    }
    if (text.empty())
        return DateTime(*ticks);
    if (text == "Z")
        return DateTime(*ticks, DateTimeKind::Utc);

    const char* zone = text.data();
    if (!(Take(text, "+00:00") || Take(text, "-00:00")) || !text.empty())
        return std::nullopt;
    // A positive offset is ahead of UTC and is subtracted: 14:00+01:00 is 13:00 UTC.
    const std::int64_t offset = (TwoDigits(zone + 1) * 60 + TwoDigits(zone + 4)) * TimeSpan::kTicksPerMinute;
    return DateTime(ClampedTicks(*ticks - (*zone == '+' ? offset : -offset)), DateTimeKind::Utc).ToLocalTime();
}

std::string DateTime::ToIsoString() const
{
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

std::int64_t DateTime::ToBinary() const
{
    if (kind_ != DateTimeKind::Local)
        return kind_ == DateTimeKind::Utc ? ticks_ | kTicksCeiling : ticks_;
    // Close to year 1 the UTC instant can fall below zero; adding 2^62 wraps it to the top of the
    // 62 bits, where FromBinary recognises it.
    const std::int64_t utc = ticks_ - OffsetAtLocal(ticks_);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc < 0 ? utc + kTicksCeiling : utc) | kLocalBit);
}

DateTime DateTime::FromBinary(std::int64_t packed)
{
    std::int64_t ticks = packed & (kTicksCeiling - 1);
    if (packed >= 0)
        return DateTime(ticks, packed & kTicksCeiling ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    // Valid ticks stay far below the last day of the 62-bit range, so a value there is a wrapped
    // negative one.
    if (ticks > kTicksCeiling - TimeSpan::kTicksPerDay)
        ticks -= kTicksCeiling;
    ticks += OffsetAtUtc(ticks);
    return DateTime(ticks < 0 ? ticks + TimeSpan::kTicksPerDay : ticks, DateTimeKind::Local);
}

int DateTime::Year() const
{
    return static_cast<int>(Civil(ticks_).year());
}

int DateTime::Month() const
{
    return static_cast<unsigned>(Civil(ticks_).month());
}

int DateTime::Day() const
{
    return static_cast<unsigned>(Civil(ticks_).day());
}

DateTime DateTime::ToUniversalTime() const
{
    if (kind_ == DateTimeKind::Utc)
        return *this;
    return DateTime(ClampedTicks(ticks_ - OffsetAtLocal(ticks_)), DateTimeKind::Utc);
}

DateTime DateTime::AddClamped(TimeSpan span) const
{
    // Limiting the span rather than the sum keeps the addition from overflowing.
    return DateTime(ticks_ + std::clamp(span.Ticks(), -ticks_, kMaxTicks - ticks_), kind_);
}

DateTime DateTime::ToLocalTime() const
{
    if (kind_ == DateTimeKind::Local)
        return *this;
    return DateTime(ClampedTicks(ticks_ + OffsetAtUtc(ticks_)), DateTimeKind::Local);
}

} // namespace platform
