/*
 * Turns the container's texts into local notifications. Daily reminders use their own text as id,
 * so that several can wait side by side, while Book uses the caller's id, so that a new reminder
 * takes the place of the old one.
 */
#include "game/shell/reminders/Reminders.h"

#include "framework/android/notifications/NotificationManager.h"
#include "framework/core/collections/ArrayExtension.h"
#include "game/shell/reminders/NotificationsContainer.h"
#include "platform/core/Time.h"

namespace game::shell {
namespace {

using framework::android::NotificationManager;

void Register(const std::string& id, const NotificationInfo& info, TimeSpan delay)
{
    constexpr int kShowCount = 1;
    NotificationManager::Instance().RegisterLocalNotification(
        {id, info.Text(), Time::Now().AddClamped(delay), kShowCount, info.Title()});
}

} // namespace

void Reminders::BookDaily()
{
    const auto* infos = NotificationsContainer::Instance().TryGetNotificationInfos(NotificationKeys::Id::Standard);
    if (!infos)
        return;

    std::vector<NotificationInfo> unused = *infos;
    for (int day = 1; !unused.empty(); ++day) {
        // A copy, since the erase below shifts the vector's elements and the info is still needed
        // after it.
        const NotificationInfo info = ArrayExtension::RandomObject(unused);
        // Compares title and text, so equal entries would go together and take one day between
        // them.
        std::erase(unused, info);
        Register(info.Text(), info, TimeSpan::FromDays(day));
    }
}

void Reminders::Book(const std::string& id, TimeSpan delay)
{
    const auto* infos = NotificationsContainer::Instance().TryGetNotificationInfos(id);
    if (!infos)
        return;

    NotificationManager::Instance().UnregisterLocalNotification(id);
    Register(id, ArrayExtension::RandomObject(*infos), delay);
}

} // namespace game::shell
