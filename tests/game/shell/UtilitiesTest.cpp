/*
 * Tests the shell's helpers without starting the game: the main loop's registration list, wall
 * clock timers, object pooling, geometry, sorting and weighted picks. The loop tests let small
 * tickers write one letter per call into a shared string, so that one comparison shows both who
 * was called and in what order. The timer tests work through Preferences, where a timer's state
 * outlives the timer object.
 */
#include "game/shell/loop/Updater.h"
#include "game/shell/objects/ObjectCreator.h"
#include "game/shell/objects/PoolableObjectHelper.h"
#include "game/shell/timers/RealtimeTimer.h"
#include "game/shell/utilities/CommonUtills.h"
#include "game/shell/utilities/RandomUtility.h"
#include "platform/core/Time.h"
#include "platform/storage/Preferences.h"
#include "tests/support/Frames.h"

using namespace game;

namespace {

// Registers itself on construction and writes its letter on an update, or the capital on a fixed
// update. It has no late update, so that pass must leave it out.
struct Ticker : Trackable, IUpdatable, IFixedUpdatable {
    Ticker(std::string& calls, char name) : calls(calls), name(name) { Updater::Instance().Register(this); }

    void CustomUpdate(float) override
    {
        // The letter is written before the hook runs, so it is there even if the hook throws. The
        // hook is cleared before it is called and therefore runs once.
        calls += name;
        if (const auto once = std::exchange(onUpdate, nullptr))
            once();
    }

    void CustomFixedUpdate(float) override { calls += static_cast<char>(std::toupper(name)); }

    std::string& calls;
    char name;
    std::function<void()> onUpdate;
};

class MainLoop : public testing::Test {
protected:
    // Returns the letters of one update pass. If the pass throws, the letters written so far stay
    // in calls.
    std::string Pass()
    {
        calls.clear();
        updater.CustomUpdate(0);
        return calls;
    }

    Updater& updater = Updater::Instance();
    // Must be declared before the tickers, which hold a reference to it; their own order here sets
    // the order of registration.
    std::string calls;
    Ticker a{calls, 'a'}, b{calls, 'b'};
};

TEST_F(MainLoop, CallsEachRegistrationInOrderThroughTheInterfacesItHas)
{
    // Registering twice means being called twice, so the list is now a, b, a.
    updater.Register(&a);
    updater.CustomFixedUpdate(0);
    updater.CustomLateUpdate(0);
    EXPECT_EQ(calls, "ABA");

    // One call removes one registration. Had the earlier one gone, the pass would read "ba".
    updater.Unregister(&a);
    EXPECT_EQ(Pass(), "ab") << "the later registration goes first";
}

TEST_F(MainLoop, AChangeDuringAPassShowsInTheNextButADestroyedObjectIsNeverCalled)
{
    std::optional<Ticker> doomed(std::in_place, calls, 'c'), late;
    // The list is a, b, c when the pass starts. The removed b is still called in this pass and the
    // new d is not, but c no longer exists and has to be skipped at once.
    a.onUpdate = [&] {
        updater.Unregister(&b);
        doomed.reset();
        late.emplace(calls, 'd');
    };
    EXPECT_EQ(Pass(), "ab");
    EXPECT_EQ(Pass(), "ad");
}

TEST_F(MainLoop, AThrowEndsOnlyThatPass)
{
    a.onUpdate = [] { throw std::runtime_error("broken"); };
    EXPECT_THROW(Pass(), std::runtime_error);
    EXPECT_EQ(calls, "a");
    // The failed pass must leave the loop ready for use, with b, which it did not reach, still
    // registered.
    EXPECT_EQ(Pass(), "ab");
}

struct CountedTimer : Trackable {
    CountedTimer()
    {
        // The callback is set before Initialize, so no expiry reported from then on is missed.
        timer.SetTimeOverCallback({this, [this] { ++expiries; }});
        timer.Initialize();
    }

    int Update()
    {
        // The frame time is 0 because the timer goes by the wall clock.
        timer.CustomUpdate(0);
        return expiries;
    }

    RealtimeTimer timer{"gift"};
    int expiries = 0;
};

TEST(Timers, RunOnTheWallClockAcrossARestartAndFireOnce)
{
    // This timer object is gone at the end of the line; the next one finds its state under the
    // same key.
    RealtimeTimer("gift").Start(31 * 3600);
    CountedTimer nextRun;
    Time::SkipWallClock(TimeSpan::FromSeconds(54 * 60 + 56));
    EXPECT_EQ(nextRun.Update(), 0);
    // 31:00:00 less 00:54:56 leaves 30:05:04: hours run past 24 and are not turned into days.
    EXPECT_EQ(nextRun.timer.UiTimeLeft(), "30:05:04");
    EXPECT_TRUE(Preferences::HasKey("giftfinish_time_key_postfix"));

    Time::SkipWallClock(TimeSpan::FromDays(2));
    EXPECT_EQ(nextRun.timer.UiTimeLeft(), "00:00:00");
    // The expiry is reported by the update, not by the clock passing the date. It also removes the
    // stored keys, so later updates stay silent.
    EXPECT_EQ(nextRun.Update(), 1);
    EXPECT_EQ(nextRun.Update(), 1);
    EXPECT_FALSE(Preferences::HasKey("giftstart_time_key_postfix"));
}

TEST(Timers, OneWithADamagedDateIsNotRunningAndCanBeStartedCleanly)
{
    for (const char* damage : {"yesterday", "4611686018427387903"}) {
        CountedTimer counted;
        counted.timer.Start(60);
        // Only the finish date is damaged, once with a word and once with an oversized number.
        // Both count as expired, which frees the key for the next start.
        Preferences::SetString("giftfinish_time_key_postfix", damage);
        EXPECT_FALSE(counted.timer.IsTimerActive()) << damage;
        EXPECT_EQ(counted.Update(), 1) << damage;
    }

    const tests::LogCapture log;
    RealtimeTimer timer("gift");
    timer.Start(60);
    EXPECT_TRUE(log.Errors().empty());
    // Starting a running timer logs an error but still takes the new length, 90 seconds.
    timer.Start(90);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Trying to Start already active timer with key gift"});
    EXPECT_EQ(timer.UiTimeLeft(), "00:01:30");
}

struct Parked : Component, IDestroyable {
    void CustomDestroy() override { ++times; }
    int times = 0;
};

TEST(Objects, PooledOnesAreToldAndReusedWhileOthersAreDestroyed)
{
    const TemplatePtr crate = MakeTemplate("Crate", [](SceneObject& root) {
        root.GetTransform().SetLocalPosition({1, 2, 3});
        root.Add<Parked>();
    });
    Transform& anchor = SceneObject::Create("Anchor").GetTransform();

    const Ref<Parked> pooled = ObjectCreator::CreateObject<Parked>(crate, &anchor, true, false);
    const Ref<Parked> loose = ObjectCreator::CreateObject<Parked>(crate, &anchor, false, false);
    // The template stands at (1, 2, 3); the pooled object is moved to its anchor, while the loose
    // one keeps that position as its local one.
    EXPECT_EQ(pooled->GetTransform().LocalPosition(), Vec3(0)) << "an anchor always resets a pooled object";
    EXPECT_EQ(loose->GetTransform().LocalPosition(), Vec3(1, 2, 3));

    PoolableObjectHelper::Restore(pooled->GetObject());
    PoolableObjectHelper::Restore(loose->GetObject());
    EXPECT_EQ(pooled->times, 1);
    // Has to be read before the frames run, as the loose object is gone after them.
    EXPECT_EQ(loose->times, 0);
    tests::RunFrames();
    EXPECT_FALSE(loose);
    // The object handed back is the very one that was parked, and a null template yields null.
    EXPECT_EQ(ObjectCreator::CreateObject<Parked>(crate), pooled.Get());
    EXPECT_EQ(ObjectCreator::CreateObject(nullptr), nullptr);
}

TEST(Geometry, HullsPolygonsAndLines)
{
    const std::vector<Vec2> cloud{{1, 1}, {0.5f, 0.4f}, {0, 0}, {0.1f, 1}, {1, 0}};
    // The result holds indexes, not points: from (0, 0) counter-clockwise over (1, 0) and (1, 1)
    // to (0.1, 1). Index 1 lies inside and is left out.
    EXPECT_EQ(CommonUtills::GrahamIndexes(cloud), (std::vector{2, 4, 0, 3}));
    EXPECT_THROW(CommonUtills::GrahamIndexes(std::span(cloud).first(1)), std::out_of_range);

    const std::vector<Vec3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // A point on the lower edge is inside and one on the upper edge is not, so of two squares
    // stacked on each other only one claims a point on their common edge.
    EXPECT_TRUE(CommonUtills::IsPointInPolygon(square, {0.5f, 0}));
    EXPECT_FALSE(CommonUtills::IsPointInPolygon(square, {0.5f, 1}));
    EXPECT_FALSE(CommonUtills::IsPointInPolygon(square, {1.5f, 0.5f}));

    // These are endless lines and not rays: the second reaches (1, 0, 0) only against its
    // direction.
    EXPECT_EQ(CommonUtills::LineLineIntersection(Vec3(0), kRight, {1, 1, 0}, kUp), Vec3(1, 0, 0));
    EXPECT_FALSE(CommonUtills::LineLineIntersection(Vec3(0), kRight, {1, 1, 0}, kRight)) << "parallel";
    EXPECT_FALSE(CommonUtills::LineLineIntersection(Vec3(0), kRight, {1, 1, 1}, kUp)) << "skew";
    // The upper bound is passed before the lower one.
    EXPECT_EQ(CommonUtills::Clamp({5, -5, 0}, Vec3(1), Vec3(-1)), Vec3(1, -1, 0));
    // Four steps give the exact area; a sum of left-hand values would give 0.375.
    EXPECT_FLOAT_EQ(CommonUtills::IntegrateCurve(Curve::Linear(), 0, 1, 4), 0.5f);
}

TEST(Lists, SortARangeAndPickByWeight)
{
    std::vector numbers{5, 4, 3, 2, 1};
    // The arguments are a start and a length: 3 + 3 passes the five elements, while 1 and 3 sort
    // just the 4, 3, 2 in the middle.
    EXPECT_THROW(CommonUtills::SortArray(numbers, 3, 3, std::minus()), std::out_of_range);
    CommonUtills::SortArray(numbers, 1, 3, std::minus());
    EXPECT_EQ(numbers, (std::vector{5, 2, 3, 4, 1}));

    const std::vector<StringWeightable> items{{"rare", 1}, {"never", -4}, {"often", 3}};
    std::map<std::string, int> picks;
    for (int draw = 0; draw < 4000; ++draw)
        ++picks[RandomUtility::Random(items)->value];
    // A negative weight counts as zero, so rare has 1 of 4 parts, about 1000 of 4000 draws. The
    // tolerance is more than four standard deviations, about 27 each.
    EXPECT_NEAR(picks["rare"], 1000, 120);
    EXPECT_EQ(picks["never"], 0);
    EXPECT_EQ(RandomUtility::Random(std::vector<StringWeightable>()), nullptr);
}

} // namespace
