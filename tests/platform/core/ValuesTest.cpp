/*
 * Checks small value types at their edges: enum names, dates, rotations and queued touches. The
 * tests hold no variables in common. The date test sets the time zone of the whole process, and
 * the input test has to run frames before its touches show.
 */
#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"
#include "platform/input/Input.h"
#include "platform/math/Math.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

NAMED_ENUM(Fruit, None = 0, Apple, Pear = 10, Plum, );

TEST(Enum, NamesFollowExplicitValuesAndGaps)
{
    // Apple is 1 and Plum 11, counted on from the value before; 5 falls in the gap and prints as a
    // number.
    EXPECT_EQ(fmt::format("{} {} {}", Fruit::Apple, Fruit::Plum, static_cast<Fruit>(5)), "Apple Plum 5");
    EXPECT_EQ(ParseEnum<Fruit>("Pear"), Fruit::Pear);
    EXPECT_EQ(ParseEnum<Fruit>("pear"), std::nullopt);
    EXPECT_EQ(EnumValues<Fruit>().size(), 4u);
}

TEST(DateTime, ALocalValueIsPackedAsItsInstantAndAddsDaysNaively)
{
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    const DateTime beforeSummer(2026, 3, 28, 12, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(beforeSummer.ToUniversalTime().ToIsoString(), "2026-03-28T11:00:00");
    // Summer time starts on 29 March 2026, so noon is 11:00 UTC one day and 10:00 the next: the
    // clock time is kept, not the 24 hours.
    EXPECT_EQ(beforeSummer.AddDays(1).ToUniversalTime().ToIsoString(), "2026-03-29T10:00:00");
    EXPECT_EQ(beforeSummer.ToBinary(), INT64_MIN + beforeSummer.ToUniversalTime().Ticks());
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);

    // Tick 0 in local time lies an hour before tick 0 in UTC, and has to survive the trip too.
    for (const DateTime value :
         {beforeSummer, DateTime::UnixEpoch(), DateTime::MaxValue(), DateTime(0, DateTimeKind::Local)}) {
        const DateTime back = DateTime::FromBinary(value.ToBinary());
        EXPECT_EQ(back, value);
        EXPECT_EQ(back.Kind(), value.Kind());
    }
    EXPECT_THROW(DateTime::FromBinary(INT64_MAX), std::out_of_range);
    EXPECT_EQ(DateTime::ParseIso("2026-03-28T06:00:00.5-05:00"), beforeSummer.AddSeconds(0.5));
    for (const char* bad : {"", "2026-02-30", "2026-03-01T24:00:00", "2026-03-01T10:00", "2026-03-01x"})
        EXPECT_EQ(DateTime::ParseIso(bad), std::nullopt) << bad;
}

TEST(Math, RotationsRoundTripAndDegenerateInputIsSafe)
{
    // At a pitch of 90, yaw and roll turn about one axis; the whole turn is expected back as yaw.
    for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(300, 0, 181), Vec3(90, 45, 0)})
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f);
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-6f);
    EXPECT_LT(glm::distance(LookRotation(kUp) * kForward, kUp), 1e-6f);
    EXPECT_EQ(LookRotation(Vec3(0)), Quat());
    EXPECT_EQ(Normalized(Vec2(0)), Vec2(0));
    EXPECT_NEAR(glm::length(Slerp(kRight, -3.0f * kRight, 0.5f)), 2, 1e-5f);
}

TEST(Input, TapsFasterThanAFrameAreAllSeen)
{
    for (int tap = 0; tap < 2; ++tap) {
        Input::PressFinger(0, {1, 1});
        Input::MoveFinger(0, {2, 2});
        Input::LiftFinger(0, {2, 2});
    }
    std::vector<TouchPhase> phases;
    // The move between press and lift does not show up as a phase of its own.
    for (int frame = 0; frame < 6; ++frame) {
        tests::RunFrames();
        for (const Touch& touch : Input::Touches())
            phases.push_back(touch.phase);
    }
    EXPECT_EQ(phases, (std::vector{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}));
}

} // namespace
