/*
 * Passes reminders on to the platform's notification centre, taking the channel and icons from the
 * shared settings. Initialize registers the channel that every later reminder is sent on, so it
 * has to come before scheduling.
 */
#include "framework/android/notifications/EngineNotificationManager.h"

#include "framework/core/text/StringExtension.h"
#include "platform/sdk/notifications/NotificationCenter.h"

namespace framework::android {

using sdk::NotificationCenter;

void EngineNotificationManager::Initialize(const Callback<>& onCompleteCallback)
{
    const auto& settings = EngineNotificationSettings::Instance();
    NotificationCenter::RegisterChannel(
        {.id = settings.ChannelId(), .name = settings.ChannelName(), .description = settings.ChannelDescription()});
    // Called before Initialize returns, since registering has nothing to wait for.
    onCompleteCallback();
}

std::string EngineNotificationManager::ScheduleLocalNotification(const std::string& /*notificationId*/,
                                                                 const std::string& title, const std::string& text,
                                                                 DateTime fireDate)
{
    const auto& settings = EngineNotificationSettings::Instance();
    const sdk::LocalNotification notification{title, text, fireDate, settings.SmallIconName(),
                                              settings.LargeIconName()};
    // The number becomes text that ClearNotification can parse back: 42 is returned as "42" and
    // cancels 42.
    return std::to_string(NotificationCenter::Send(notification, settings.ChannelId()));
}

void EngineNotificationManager::ClearNotification(const std::string& identifier)
{
    // A text that is not a number is taken as id 0, so pass only what ScheduleLocalNotification
    // returned.
    NotificationCenter::Cancel(StringExtension::ParseInt(identifier, 0));
}

void EngineNotificationManager::ClearAllNotifications()
{
    NotificationCenter::CancelAll();
}

} // namespace framework::android
