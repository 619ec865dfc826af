/*
 * Connects four buttons to the notification manager: three book a test reminder and one clears
 * all. The manager is initialised on start, and the clicks are subscribed while the component is
 * enabled.
 */
#include "framework/android/notifications/DemoNotificationController.h"

#include "framework/android/notifications/NotificationManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"

namespace framework::android {
namespace {

// The time counts from the click, and showCount is the number of days in a row: 1 minute with 7
// shows first a minute from now, then on six more days.
void Send(std::string id, double minutes, int showCount)
{
    NotificationManager::Instance().RegisterLocalNotification(
        {std::move(id), "Test notification text", Time::Now().AddMinutes(minutes), showCount});
}

} // namespace

void DemoNotificationController::OnStart()
{
    NotificationManager::Instance().Initialize();
}

void DemoNotificationController::OnEnable()
{
    // Each button has its own fixed id, so their reminders don't collide with each other.
    setup_.sendMinuteNotificationButton->OnClick.Subscribe(this, [] { Send("testId0", 1, 1); });
    setup_.sendHourNotificationButton->OnClick.Subscribe(this, [] { Send("testId1", 60, 1); });
    setup_.sendRepeatableMinuteNotificationButton->OnClick.Subscribe(this, [] { Send("testId2", 1, 7); });
    setup_.clearNotificationsButton->OnClick.Subscribe(this,
                                                       [] { NotificationManager::Instance().ClearAllNotifications(); });
}

void DemoNotificationController::OnDisable()
{
    for (Button* button : {setup_.sendMinuteNotificationButton, setup_.sendHourNotificationButton,
                           setup_.sendRepeatableMinuteNotificationButton, setup_.clearNotificationsButton}) {
        // A button may already be gone when the panel is disabled, so each is checked first.
        if (button)
            button->OnClick.UnsubscribeAll(this);
    }
}

} // namespace framework::android
