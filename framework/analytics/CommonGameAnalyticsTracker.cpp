/*
 * Derives the retention day from a stored first-launch date and records when the application last
 * came back to the foreground. The date and the marks for retention events live in the
 * preferences; only the session start is held in memory, and it changes only after `Initialize`
 * has subscribed.
 */
#include "framework/analytics/CommonGameAnalyticsTracker.h"

#include "framework/android/XoApplicationStateRegister.h"
#include "framework/core/collections/ArrayExtension.h"
#include "framework/core/persistence/CustomPlayerPrefs.h"
#include "platform/core/Time.h"

namespace framework::analytics {
namespace {

constexpr std::string_view kFirstLaunchKey = "first_launch";

} // namespace

void CommonGameAnalyticsTracker::Initialize()
{
    android::XoApplicationStateRegister::OnApplicationEnteredBackground.Subscribe(
        &XoApplicationStateRegister_OnApplicationEnteredBackground);
}

DateTime CommonGameAnalyticsTracker::FirstLaunchDate()
{
    return CustomPlayerPrefs::GetDateTime(kFirstLaunchKey, DateTime::MinValue());
}

void CommonGameAnalyticsTracker::SetFirstLaunchDate(DateTime date)
{
    CustomPlayerPrefs::SetDateTime(kFirstLaunchKey, date, true);
}

// Hours guard the start, then calendar days count. After a first launch on Monday at 22:00,
// Tuesday 01:00 is 3 hours later and gives -1. Tuesday 02:00 passes the 4 hours and is 26 hours
// from Monday's midnight, so it gives 1. Wednesday gives 2, and Thursday's 3 is not listed, so it
// gives -1.
std::int64_t CommonGameAnalyticsTracker::CurrentRetentionDay()
{
    const DateTime first = FirstLaunchDate();
    const DateTime now = Time::Now();
    if (first == DateTime::MinValue() || (now - first).TotalHours() < FirstDayRetentionHoursOffset)
        return -1;
    const std::int64_t days = (now - first.Date()).Days();
    return ArrayExtension::Contains(RetentionsDays, days) ? days : -1;
}

std::string CommonGameAnalyticsTracker::RetentionEventName(std::int64_t day)
{
    return fmt::format(RetentionEventFormat, day);
}

bool CommonGameAnalyticsTracker::IsRetentionEventAvailable(const std::string& eventName)
{
    // The event name itself is the preferences key, so it must not collide with another stored
    // key.
    return !CustomPlayerPrefs::GetBool(eventName, false);
}

void CommonGameAnalyticsTracker::SaveRetentionEvent(const std::string& eventName)
{
    CustomPlayerPrefs::SetBool(eventName, true);
}

void CommonGameAnalyticsTracker::XoApplicationStateRegister_OnApplicationEnteredBackground(bool isEnteredBackground)
{
    if (!isEnteredBackground)
        sessionStartTimeInSeconds_ = static_cast<float>(Time::RealTimeSinceStartup());
}

} // namespace framework::analytics
