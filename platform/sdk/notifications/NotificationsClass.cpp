/*
 * Gives the game its Java notification class on top of NotificationCenter. The game names its
 * reminders by key while the centre uses numbers, so a table from key to ids joins the two. Init
 * has to come before the first Schedule on a fresh record, because the centre books nothing on a
 * channel it does not know.
 */
#include "platform/sdk/java/StandInClasses.h"
#include "platform/sdk/notifications/NotificationCenter.h"

#include <fmt/format.h>

#include <cstdio>
#include <mutex>

namespace platform::sdk {
namespace {

constexpr const char* kChannelId = "library_channel";

std::mutex idsMutex;
// One key may hold many ids: one for each day, and those of repeated schedules, which add to the
// earlier ones.
std::multimap<std::string, int> idsByKey;

/// From "03/01/2026 14:00:00".
DateTime ParseGeneralDate(const std::string& text)
{
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // The month comes first, so the example above is 1 March 2026 at two in the afternoon. Fewer
    // than six numbers is an error; text after the seconds is ignored.
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d", &month, &day, &year, &hour, &minute, &second) != 6)
        throw JavaException(fmt::format("Unparseable date: {}", text));
    return {year, month, day, hour, minute, second, DateTimeKind::Local};
}

void Init()
{
    NotificationCenter::RegisterChannel({.id = kChannelId, .name = "Reminders"});
}

/// The centre draws nothing, so the colours and the custom view go unused.
void Schedule(const std::string& key, const std::string& /*id*/, const std::string& icon, const std::string& viewIcon,
              const std::string& /*viewBackground*/, const std::string& title, int /*titleColor*/,
              const std::string& description, int /*descriptionColor*/, const std::string& fireDate, int daysRepeat,
              const std::string& /*customViewFactory*/)
{
    // Parsed before anything is booked, so a bad date throws and leaves no trace.
    const DateTime firstDay = ParseGeneralDate(fireDate);
    std::scoped_lock lock(idsMutex);
    // Three days from 1 March book the 1st, 2nd and 3rd. Zero or less books nothing.
    for (int day = 0; day < daysRepeat; ++day) {
        const LocalNotification notification{title, description, firstDay.AddDays(day), icon, viewIcon};
        // Sent under the lock, so a cancel from another thread meets all the days or none.
        idsByKey.emplace(key, NotificationCenter::Send(notification, kChannelId));
    }
}

void CancelAllWithKey(const std::string& key)
{
    std::scoped_lock lock(idsMutex);
    // Takes out one entry at a time until the handle comes back empty. Ids that are already due do
    // no harm, as the centre ignores unknown ones.
    while (const auto entry = idsByKey.extract(key))
        NotificationCenter::Cancel(entry.mapped());
}

} // namespace

JavaClassDefinition NotificationsClass()
{
    // Argument counts are checked at the call, so scheduling needs all twelve, including the
    // unused ones.
    return JavaClassDefinition()
        .Method("XoNotificationInit", &Init)
        .Method("XoNotificationScheduleLocalNotification", &Schedule)
        .Method("XoNotificationCancelAllLocalNotificationWithKey", &CancelAllWithKey);
}

} // namespace platform::sdk
