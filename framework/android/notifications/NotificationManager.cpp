/*
 * Reminders are held here in memory and go to the platform only when the application enters the
 * background. Registering moves the fire date into the allowed hours, books its days in
 * `notificationDates_` and stores the data. On each background change the platform's notifications
 * and the bookings are cleared; on entering it, with notifications enabled, the stored reminders
 * are booked afresh and sent. `identifiers_` links each reminder to its platform ids, so that one
 * reminder can be withdrawn.
 */
#include "framework/android/notifications/NotificationManager.h"

#include "framework/android/XoApplicationStateRegister.h"
#include "framework/android/notifications/EngineNotificationManager.h"
#include "framework/core/debug/CustomDebug.h"
#include "framework/core/persistence/CustomPlayerPrefs.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"

namespace framework::android {
namespace {

constexpr double kMinHoursBetweenNotifications = 1;

bool AreTooClose(DateTime a, DateTime b)
{
    // Dropping the sign makes the order of the two dates irrelevant. The comparison is strict, so
    // 10:00 and 11:00 may both stand, while 10:00 and 10:59 may not.
    return std::abs((a - b).TotalHours()) < kMinHoursBetweenNotifications;
}

DateTime OneYearAfter(DateTime date)
{
    // 29 February has no counterpart in the following year, so 29 February 2024 becomes 28
    // February 2025.
    const int day = date.Month() == 2 ? std::min(date.Day(), 28) : date.Day();
    return DateTime(date.Year() + 1, date.Month(), day) + date.TimeOfDay();
}

/// Steps on by whole hours until no date is too close; nothing when that runs into the next day.
std::optional<DateTime> FindEmptyHour(const std::vector<DateTime>& dates, DateTime candidate)
{
    const int day = candidate.Day();
    // Every step is checked against all dates again, since leaving one may bring the candidate
    // near another. With 10:00 and 11:30 taken, 10:20 moves through 11:20 and 12:20 to 13:20.
    while (std::ranges::any_of(dates, [&](DateTime date) { return AreTooClose(date, candidate); }))
        candidate = candidate.AddHours(1);
    return candidate.Day() == day ? std::optional(candidate) : std::nullopt;
}

} // namespace

INotificationManager& NotificationManager::Instance()
{
    static NotificationManager instance;
    return instance;
}

void NotificationManager::SetAreNotificationsEnabled(bool value)
{
    // The preference is written only when the value changes. The platform is not touched here; the
    // next background change acts on the new value.
    if (std::exchange(areNotificationsEnabled_, value) != value)
        CustomPlayerPrefs::SetBool(AreNotificationsEnabledKey, value);
}

void NotificationManager::InitializeService(IServiceContainer&, Callback<> onCompleteCallback,
                                            InitializationErrorCallback)
{
    // Kept in a member because `Initialize` takes no arguments; it takes the callback out again.
    onCompleteCallback_ = std::move(onCompleteCallback);
    Initialize();
}

void NotificationManager::Initialize()
{
    XoApplicationStateRegister::OnApplicationEnteredBackground.Subscribe(
        this, &NotificationManager::XoApplicationStateRegister_OnApplicationEnteredBackground);
    areNotificationsEnabled_ = CustomPlayerPrefs::GetBool(AreNotificationsEnabledKey, true);

    const Callback<> onComplete = std::exchange(onCompleteCallback_, nullptr);
    if (areNotificationsEnabled_) {
        EngineNotificationManager::Initialize(onComplete);
        // This also drops reminders registered on this manager earlier, so registration has to
        // follow initialisation.
        ClearAllNotifications();
    } else {
        // With notifications disabled the engine part is never started, so completion has to be
        // reported from here.
        onComplete();
    }
}

bool NotificationManager::RegisterLocalNotification(NotificationData data)
{
    // Moving a reminder to the morning and booking its later days needs a year of calendar in hand.
    if (std::max(data.fireDate, Time::Now()).Year() >= DateTime::MaxValue().Year()) {
        CustomDebug::LogWarning("The calendar ends too soon, notification " + data.notificationId + " won't be set!");
        return false;
    }
    // The moved date is what gets stored, because `Schedule` counts its days from it without
    // moving it again.
    data.fireDate = VerifyDate(data.fireDate);
    if (identifiers_.contains(data.notificationId)) {
        CustomDebug::LogError("Notification id already exists, notification " + data.notificationId + " won't be set!");
        return false;
    }
    // `BookDays` books as well as checks, so it must follow the duplicate test, or a refused id
    // would leave days occupied. One bookable day is enough to succeed; a show count of zero gives
    // none.
    if (BookDays(data).empty())
        return false;

    // The list of platform ids stays empty until `Schedule` fills it. The id must be read before
    // `data` is moved away below.
    identifiers_.emplace(data.notificationId, {});
    registeredNotifications_.push_back(std::move(data));
    return true;
}

void NotificationManager::UnregisterLocalNotification(const std::string& notificationId)
{
    const std::string id = notificationId; // The argument may be one of the keys that are about to go.
    if (const std::vector<std::string>* platformIds = identifiers_.TryGet(id)) {
        // The platform ids live inside the map entry, so they are used before it is erased.
        std::ranges::for_each(*platformIds, EngineNotificationManager::ClearNotification);
        identifiers_.erase(id);
    }
    const auto hasId = [&id](const auto& entry) { return entry.notificationId == id; };
    std::erase_if(registeredNotifications_, hasId);
    std::erase_if(notificationDates_, hasId);
}

void NotificationManager::ClearAllNotifications()
{
    notificationDates_.clear();
    registeredNotifications_.clear();
    identifiers_.clear();
    EngineNotificationManager::ClearAllNotifications();
}

DateTime NotificationManager::VerifyDate(DateTime date) const
{
    // Minutes are kept: 07:45 becomes 10:45 on the same day.
    if (date.Hour() < MinNotificationHour)
        return FindEmptyDateTime(date.AddHours(MinNotificationHour - date.Hour()));
    // Late dates go to the next morning: 23:15 plus 24 + 10 - 23 = 11 hours is 10:15.
    if (date.Hour() >= MaxNotificationHour)
        return FindEmptyDateTime(date.AddHours(HoursInDay + MinNotificationHour - date.Hour()));
    return date;
}

DateTime NotificationManager::FindEmptyDateTime(DateTime date) const
{
    std::vector<DateTime> sameDay;
    for (const BookedDate& booked : notificationDates_) {
        // Other days cannot clash, since booked hours lie between 10 and 22.
        if (booked.date.Day() == date.Day() && booked.date.Month() == date.Month())
            sameDay.push_back(booked.date);
    }
    const std::optional<DateTime> free = FindEmptyHour(sameDay, date);
    // Without a free hour the date is returned as it came, and `CanRegisterNotificationForDate`
    // then refuses it.
    return free && free->Hour() < MaxNotificationHour ? *free : date;
}

bool NotificationManager::CanRegisterNotificationForDate(DateTime date, const std::string& id) const
{
    const DateTime now = Time::Now();
    if (date <= now) {
        CustomDebug::LogWarningFormat("Notification date {0} is less than {1}, notification {2} won't be set!",
                                      date.ToIsoString(), now.ToIsoString(), id);
        return false;
    }
    if (date >= OneYearAfter(now)) {
        CustomDebug::LogError("Notification date is to big, notification " + id + " won't be set!");
        return false;
    }
    if (std::ranges::any_of(notificationDates_,
                            [&](const BookedDate& other) { return AreTooClose(other.date, date); })) {
        CustomDebug::LogError("Time between notifications less, then minimal, notification " + id + " won't be set!");
        return false;
    }
    return true;
}

std::vector<int> NotificationManager::BookDays(const NotificationData& data)
{
    std::vector<int> days;
    for (int day = 0; day < data.notificationShowCount; ++day) {
        const DateTime date = data.fireDate.AddDays(day);
        // Days are judged singly, so a refused day does not stop later ones: three days with the
        // first already past give {1, 2}.
        if (CanRegisterNotificationForDate(date, data.notificationId)) {
            notificationDates_.push_back({date, data.notificationId});
            days.push_back(day);
        }
    }
    return days;
}

void NotificationManager::Schedule(const NotificationData& data)
{
    const std::string title = data.notificationTitle.empty() ? Application::ProductName() : data.notificationTitle;
    // Booking again drops the days that have passed since registration.
    for (const int day : BookDays(data)) {
        // The day number keeps the platform ids of one reminder apart, as in "daily_0" and
        // "daily_1".
        identifiers_[data.notificationId].push_back(EngineNotificationManager::ScheduleLocalNotification(
            fmt::format("{0}_{1}", data.notificationId, day), title, data.notificationText,
            data.fireDate.AddDays(day)));
    }
}

void NotificationManager::XoApplicationStateRegister_OnApplicationEnteredBackground(bool isEnteredBackground)
{
    EngineNotificationManager::ClearAllNotifications();
    // `Schedule` books the same days again, and old entries would make each one too close to
    // itself.
    notificationDates_.clear();
    if (!isEnteredBackground || !areNotificationsEnabled_)
        return;
    // Registration order decides which reminder gets a contested hour.
    for (const NotificationData& data : registeredNotifications_)
        Schedule(data);
}

} // namespace framework::android
