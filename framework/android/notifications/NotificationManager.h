#pragma once

#include "framework/android/notifications/INotificationManager.h"
#include "framework/core/startup/IInitializableService.h"

namespace framework::android {

/// Keeps the reminders in memory and hands them to the platform only while the application is in the background.
class NotificationManager final : public Trackable, public INotificationManager, public IInitializableService {
public:
    using InitQueueService = InitQueueServiceAttribute<6, INotificationManager>;

    static constexpr const char* AreNotificationsEnabledKey = "are_notifications_enabled";
    static constexpr int MinNotificationHour = 10;
    /// The first hour that is too late.
    static constexpr int MaxNotificationHour = 22;
    static constexpr int HoursInDay = 24;

    /// The one that the game books on. It must stay apart from the one the start-up queue makes: initialising a
    /// manager clears its reminders, and every subscribed manager clears the platform's before it sends its own.
    static INotificationManager& Instance();

    bool AreNotificationsEnabled() const override { return areNotificationsEnabled_; }
    void SetAreNotificationsEnabled(bool value) override;
    const Identifiers& RegisteredNotificationsIdentifiers() const override { return identifiers_; }

    void Initialize() override;
    bool RegisterLocalNotification(NotificationData data) override;
    void UnregisterLocalNotification(const std::string& notificationId) override;
    void ClearAllNotifications() override;

    void InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                           InitializationErrorCallback onErrorCallback) override;

private:
    struct BookedDate {
        DateTime date;
        std::string notificationId;
    };

    DateTime VerifyDate(DateTime date) const;
    DateTime FindEmptyDateTime(DateTime date) const;
    bool CanRegisterNotificationForDate(DateTime date, const std::string& id) const;
    /// Gives the numbers of the days that could be booked.
    std::vector<int> BookDays(const NotificationData& data);
    void Schedule(const NotificationData& data);
    void XoApplicationStateRegister_OnApplicationEnteredBackground(bool isEnteredBackground);

    bool areNotificationsEnabled_ = true;
    std::vector<NotificationData> registeredNotifications_;
    Identifiers identifiers_;
    std::vector<BookedDate> notificationDates_;
    Callback<> onCompleteCallback_;
};

} // namespace framework::android
