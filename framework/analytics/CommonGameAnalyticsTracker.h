#pragma once

#include "framework/Vocabulary.h"
#include "platform/core/DateTime.h"

namespace framework::analytics {

/// Knows when this session began, and which retention day it is. It sends nothing.
class CommonGameAnalyticsTracker {
public:
    static constexpr int FirstDayRetentionHoursOffset = 4;
    static constexpr std::string_view RetentionEventFormat = "retention_{0}";
    static constexpr std::array<std::int64_t, 2> RetentionsDays{1, 2};

    static void Initialize();

    /// The real time of the last return to the foreground; 0 before the first.
    static float SessionStartTimeInSeconds() { return sessionStartTimeInSeconds_; }

    static DateTime FirstLaunchDate();
    static void SetFirstLaunchDate(DateTime date);

    /// The number of calendar days since the first launch when that is one of `RetentionsDays`, and otherwise -1.
    static std::int64_t CurrentRetentionDay();
    static void TrySendRetentionEvent() {}
    static std::string RetentionEventName(std::int64_t day);
    /// True until `SaveRetentionEvent` has been called for it.
    static bool IsRetentionEventAvailable(const std::string& eventName);
    static void SaveRetentionEvent(const std::string& eventName);

private:
    static void XoApplicationStateRegister_OnApplicationEnteredBackground(bool isEnteredBackground);

    static inline float sessionStartTimeInSeconds_ = 0;
};

} // namespace framework::analytics
