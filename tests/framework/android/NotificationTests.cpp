/*
 * Checks how reminders are booked, moved, refused and cancelled. The manager holds the bookings
 * while the game is on screen, hands them to the notification center when the engine is hidden,
 * and withdraws them when it is shown again. Most tests therefore book first and then hide the
 * engine to read the resulting dates. The obsolete manager at the end schedules directly, with no
 * hiding in between.
 */
#include "framework/android/notifications/DemoNotificationController.h"
#include "framework/android/notifications/NotificationManager.h"
#include "framework/android/notifications/XoNotificationManager.h"
#include "framework/core/Errors.h"
#include "framework/core/services/Services.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/notifications/NotificationCenter.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

namespace framework::android {
namespace {

using Texts = std::vector<std::string>;

/// The clock stands at 14:00 on 1 March.
DateTime March(int day, int hour, int minute = 0)
{
    return {2026, 3, day, hour, minute, 0, DateTimeKind::Local};
}

/// "MM-DDThh:mm".
Texts PendingDates()
{
    Texts dates;
    // Position 5 skips "2026-" and 11 characters follow, so "2026-03-02T10:00:00" gives
    // "03-02T10:00".
    for (const sdk::LocalNotification& notification : sdk::NotificationCenter::Pending())
        dates.push_back(notification.fireTime.ToIsoString().substr(5, 11));
    return dates;
}

class Reminders : public testing::Test {
protected:
    void SetUp() override { manager.Initialize(); }

    // Returns false when the booking is refused; days is the number of consecutive days it covers.
    bool Book(const std::string& id, DateTime date, int days = 1)
    {
        return manager.RegisterLocalNotification({id, "Come back", date, days});
    }

    static Texts DatesAfterHiding()
    {
        // The return is handled a frame later, so frames run before the check that the pending
        // notifications were withdrawn. Hiding sends them within the call, and the dates can be
        // read at once.
        Engine::SetHidden(false);
        tests::RunFrames(2);
        EXPECT_EQ(PendingDates(), Texts());
        Engine::SetHidden(true);
        return PendingDates();
    }

    INotificationManager& manager = NotificationManager::Instance();
};

TEST_F(Reminders, NightTimesMoveIntoTheDay)
{
    // Times from 10:00 to 21:59 stay. Others take hour 10 and keep their minutes: 9:59 becomes
    // 10:59 on the same day, while 23:15 on 31 March becomes 10:15 on 1 April.
    const std::vector<std::pair<DateTime, std::string>> cases{
        {March(2, 0), "03-02T10:00"},      {March(2, 9, 59), "03-02T10:59"}, {March(2, 10), "03-02T10:00"},
        {March(2, 21, 59), "03-02T21:59"}, {March(2, 22), "03-03T10:00"},    {March(31, 23, 15), "04-01T10:15"}};
    for (const auto& [asked, expected] : cases) {
        manager.ClearAllNotifications();
        EXPECT_TRUE(Book("id", asked));
        EXPECT_EQ(DatesAfterHiding(), Texts{expected});
    }
}

TEST_F(Reminders, AMovedTimeFindsAFreeHourButAClashInTheDayIsRefused)
{
    Book("first", March(2, 10));
    // 9:30 first moves to 10:30, which is less than an hour from the 10:00 booking, and so goes on
    // to 11:30. That in turn blocks 12:00, and a daytime request is refused and not moved.
    EXPECT_TRUE(Book("moved", March(2, 9, 30)));
    EXPECT_FALSE(Book("clash", March(2, 12)));
    // 12:00 is still blocked on 2 March, but a booking over several days is accepted if some day
    // is free; only 3 March is sent.
    EXPECT_TRUE(Book("later days", March(2, 12), 2));
    EXPECT_EQ(DatesAfterHiding(), (Texts{"03-02T10:00", "03-02T11:30", "03-03T12:00"}));
}

TEST_F(Reminders, AFullDayTakesNoMore)
{
    // Hours 10 to 21 fill all twelve places. The request for 3:00 finds no free hour that day and
    // does not spill over into the next.
    for (int hour = 10; hour < 22; ++hour)
        ASSERT_TRUE(Book(std::to_string(hour), March(2, hour)));
    EXPECT_FALSE(Book("more", March(2, 3)));
}

TEST_F(Reminders, RefusesThePastTheFarFutureAndATakenId)
{
    EXPECT_FALSE(Book("past", March(1, 13, 59)));
    // The clock stands at 14:00, so this is exactly 365 days ahead and already too far; the
    // booking an hour earlier, below, is accepted.
    EXPECT_FALSE(Book("far", March(1, 14).AddDays(365)));
    EXPECT_FALSE(Book("never", March(2, 12), 0));
    EXPECT_TRUE(Book("id", March(1, 13).AddDays(365)));
    EXPECT_FALSE(Book("id", March(2, 12)));
}

TEST_F(Reminders, UnregisteringFreesEveryDayAndCancelsWhatWasSent)
{
    Book("daily", March(2, 12), 3);
    manager.UnregisterLocalNotification("daily");
    // 12:30 on 4 March would clash with the third day of "daily", so this succeeds only if
    // unregistering freed all three days.
    EXPECT_TRUE(Book("other", March(4, 12, 30)));
    EXPECT_TRUE(Book("daily", March(2, 15), 2));

    EXPECT_EQ(DatesAfterHiding().size(), 3u);
    // The reminders have been sent by now, so unregistering must also cancel them in the
    // notification center without another hiding.
    manager.UnregisterLocalNotification("daily");
    EXPECT_EQ(PendingDates(), Texts{"03-04T12:30"});
    EXPECT_EQ(sdk::NotificationCenter::Pending().at(0).title, "Tunnelbreak");
}

TEST_F(Reminders, DaysThatHavePassedAreNotSentAndNoneWhenSwitchedOff)
{
    Book("daily", March(2, 12), 2);
    // The clock moves to 14:00 on 2 March: that day's 12:00 has passed, and only 3 March is left
    // to send.
    Time::SkipWallClock(TimeSpan::FromDays(1));
    EXPECT_EQ(DatesAfterHiding(), Texts{"03-03T12:00"});

    manager.SetAreNotificationsEnabled(false);
    EXPECT_EQ(DatesAfterHiding(), Texts());
    // The default passed here is 1, so reading 0 proves that the setting was stored.
    EXPECT_EQ(Preferences::GetInt("are_notifications_enabled", 1), 0);
}

TEST_F(Reminders, TheDemoPanelBooksAndClearsOnlyWhileEnabled)
{
    const auto button = [](const char* name) { return &SceneObject::Create(name).Add<Button>(); };
    const DemoNotificationController::Setup buttons{button("minute"), button("hour"), button("week"), button("clear")};
    SceneObject& panel = SceneObject::Create("Panel");
    panel.Add<DemoNotificationController>(buttons);
    tests::RunFrames();

    // The buttons are separate objects and can still be clicked while the panel is inactive; the
    // panel must ignore them. Only the hour button counts, giving 14:00 plus one hour.
    panel.SetActive(false);
    buttons.sendMinuteNotificationButton->OnClick.Raise();
    panel.SetActive(true);
    buttons.sendHourNotificationButton->OnClick.Raise();
    EXPECT_EQ(DatesAfterHiding(), Texts{"03-01T15:00"});

    buttons.clearNotificationsButton->OnClick.Raise();
    buttons.sendRepeatableMinuteNotificationButton->OnClick.Raise();
    EXPECT_EQ(DatesAfterHiding().size(), 7u);
}

TEST(ReminderManagers, TheQueuesOwnLeavesTheGamesRemindersAlone)
{
    // A second manager beside the shared instance. Both live through the same hiding, and this one
    // must neither withdraw the other's reminder nor send it twice.
    NotificationManager queued;
    bool isComplete = false;
    queued.InitializeService(Services::Container(), Unowned([&] { isComplete = true; }), nullptr);
    NotificationManager::Instance().Initialize();
    NotificationManager::Instance().RegisterLocalNotification({"id", "text", March(2, 12), 1});

    Engine::SetHidden(true);
    EXPECT_TRUE(isComplete);
    EXPECT_EQ(PendingDates(), Texts{"03-02T12:00"});
}

TEST(ObsoleteReminders, GoThroughTheLibraryAndAreCancelledByKey)
{
    using obsolete::XoNotificationManager;
    obsolete::NotificationDataBuilder builder;
    EXPECT_THROW(builder.SetKey("a").SetId("1").Build(), ArgumentNullError);

    XoNotificationManager::Init();
    XoNotificationManager::ScheduleLocalNotification(builder.SetTitle("").SetFireDate(March(2, 3)).Build());
    XoNotificationManager::ScheduleLocalNotification("b", "2", "Title", "Text", March(12, 20), 2);
    // The dates are pending without any hiding, 3:00 is not moved into the day, and the two days
    // booked under "b" make two entries.
    EXPECT_EQ(PendingDates(), (Texts{"03-02T03:00", "03-12T20:00", "03-13T20:00"}));
    XoNotificationManager::CancelAllLocalNotification("b");
    EXPECT_EQ(PendingDates(), Texts{"03-02T03:00"});
}

} // namespace
} // namespace framework::android
