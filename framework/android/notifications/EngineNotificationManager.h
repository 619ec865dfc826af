#pragma once

#include "framework/core/singletons/ScriptableSingleton.h"
#include "platform/core/DateTime.h"
#include "platform/tasks/Task.h"

namespace framework::android {

/// The icons of reminders, and the one channel they are sent on.
class EngineNotificationSettings final : public ScriptableSingleton<EngineNotificationSettings> {
public:
    static constexpr const char* NotificationChannelId = "default_channel";
    static constexpr const char* NotificationChannelName = "Application Notifications";
    static constexpr const char* NotificationChannelDescription = "All application android notifications";

    struct Setup {
        std::string smallIconName = "app_icon_small";
        std::string largeIconName = "app_icon_large";
        bool showInForeground = true;
    };

    EngineNotificationSettings() = default;
    explicit EngineNotificationSettings(Setup setup) : setup_(std::move(setup)) {}

    std::string ChannelId() const { return NotificationChannelId; }
    std::string ChannelName() const { return NotificationChannelName; }
    std::string ChannelDescription() const { return NotificationChannelDescription; }
    const std::string& SmallIconName() const { return setup_.smallIconName; }
    const std::string& LargeIconName() const { return setup_.largeIconName; }
    bool ShowInForeground() const { return setup_.showInForeground; }

private:
    Setup setup_;
};

/// The platform's local notifications, as the reminder scheduler uses them.
class EngineNotificationManager {
public:
    /// Registers the channel.
    static void Initialize(const Callback<>& onCompleteCallback);

    /// Gives the platform's id, in decimal. The platform has no use for `notificationId`.
    static std::string ScheduleLocalNotification(const std::string& notificationId, const std::string& title,
                                                 const std::string& text, DateTime fireDate);
    static void ClearNotification(const std::string& identifier);
    static void ClearAllNotifications();

    /// Android asks for no permission.
    static Task<> SendAuthorizationRequest() { return Tasks::Completed(); }
};

} // namespace framework::android
