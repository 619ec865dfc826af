#pragma once

#include "framework/Vocabulary.h"
#include "platform/core/DateTime.h"
#include "platform/core/OrderedMap.h"

namespace framework::android {

/// A reminder that shows at the same time on one or more consecutive days.
struct NotificationData {
    NotificationData(std::string id, std::string text, DateTime fireDate, int showCount, std::string title = {},
                     std::string intentData = {})
        : notificationId(std::move(id)), notificationTitle(std::move(title)), notificationText(std::move(text)),
          fireDate(fireDate), notificationShowCount(showCount), intentData(std::move(intentData))
    {}

    std::string notificationId;
    /// The application's name when empty.
    std::string notificationTitle;
    std::string notificationText;
    /// The first showing, in local time.
    DateTime fireDate;
    int notificationShowCount;
    std::string intentData;
};

/// The reminders that are to show while the game is not in use.
class INotificationManager {
public:
    /// For each reminder, the ids under which the platform has been given its days.
    using Identifiers = OrderedMap<std::string, std::vector<std::string>>;

    virtual ~INotificationManager() = default;

    /// Stored. A change counts from the next time the application is hidden.
    virtual bool AreNotificationsEnabled() const = 0;
    virtual void SetAreNotificationsEnabled(bool value) = 0;
    virtual const Identifiers& RegisteredNotificationsIdentifiers() const = 0;

    virtual void Initialize() = 0;
    /// A night-time reminder is moved into the day. False when its id is taken or none of its days can be booked:
    /// a day must lie within the coming year and an hour away from every other.
    virtual bool RegisterLocalNotification(NotificationData data) = 0;
    virtual void UnregisterLocalNotification(const std::string& notificationId) = 0;
    virtual void ClearAllNotifications() = 0;
};

} // namespace framework::android
