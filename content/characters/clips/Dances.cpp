/*
 * Builds the dances, each a looping clip of one bar that starts from `Dance` and lays waves, hops
 * and lists of poses over it. Waves and hops run a whole number of times in the bar, 4 being once
 * a beat, and lists end on the pose they began with. Without that the figure would jump where the
 * loop closes.
 */
#include "content/characters/clips/Repertoire.h"

namespace content::clips {
namespace {

/// Four beats at 120 a minute.
constexpr float kBarSeconds = 2;

Act Dance(std::string name)
{
    return Act::Loop(std::move(name), kBarSeconds).Mouth(1.5f).Blink(0.6f);
}

} // namespace

Motion CheerDance()
{
    return Dance("CheerDance")
        .Arms(0, Keys::Wave(42, -0.25f, 82, 4), Keys::Wave(30, 0.25f, 30, 4))
        .Legs(0, Keys::Wave(25, -0.25f, 25, 4), Keys::Wave(14, -0.25f, 14, 4))
        .Chest(-4, 0, Keys::Wave(10, 0, 0, 2))
        .Head(-8, 0, Keys::Wave(8, -0.1f, 0, 2))
        .Rise(Hops(0.5f, 4))
        .Stretch(Keys::Wave(0.08f, -0.25f, 0.98f, 4));
}

Motion GallopDance()
{
    Act act = Dance("GallopDance");
    for (const Side side : kSides)
        act.Leg(side, Alternate(side, 28, 0, 34, 2), Alternate(side, 30, 0, 58, 2), 28);
    // Holds the reins for half the bar, and swings a lasso for the rest.
    act.Arm(kLeftSide, Keys::Wave(12, 0, 68, 4), 0, 20).Sweep(kLeftSide, 42);
    act.Arm(kRightSide, {68, 80, 56, 80, 0, -25, 25, -25, 68}, {0, 0, 0, 0, 120, 105, 125, 105, 0}, 20);
    act.Sweep(kRightSide, {42, 42, 42, 42, 0, 0, 0, 0, 42});
    // The knees never straighten beyond a bend of 28 degrees, and the hops are lowered to match:
    // they run from -0.08 to 0.14.
    return act.Hips(0, 0, Keys::Wave(7, 0, 0, 2)).Head(Keys::Wave(7, 0, 0, 4)).Rise(Hops(0.22f, 4).Scaled(1, -0.08f));
}

Motion RunningDance()
{
    Act act = Dance("RunningDance");
    for (const Side side : kSides)
        act.Leg(side, Alternate(side, 58, 0, 26, 3), Alternate(side, 48, 0.12f, 52, 3));
    // Six arm swings and six hops go with three strides, one for each step.
    return act.Arms(Keys::Wave(48, 0, 25, 6), 10, Keys::Wave(-35, 0, 60, 6))
        .Hips(0, {-40, -40, 40, 40, -40})
        .Chest(Keys::Wave(8, 0, 10, 6))
        .Head(-8)
        .Rise(Hops(0.12f, 6));
}

Motion ShuffleDance()
{
    Act act = Dance("ShuffleDance");
    for (const Side side : kSides) {
        act.Leg(side, 8, Alternate(side, 20, 0.25f, 24, 4), Alternate(side, 22, 0, 12, 4));
        act.Arm(side, 15, Alternate(side, 50, 0, 58), Alternate(side, -35, 0, 45));
    }
    // The chest turns back the 22 degrees that the hips turn, so the legs twist under shoulders
    // that keep facing ahead.
    return act.Shift(Keys::Wave(0.45f), 0)
        .Hips(0, Keys::Wave(22, 0, 0, 4))
        .Chest(0, Keys::Wave(-22, 0, 0, 4), Keys::Wave(8))
        .Head(0, Keys::Wave(20))
        .Rise(Hops(0.06f, 8));
}

Motion TwirlDance()
{
    // The 720 degrees are two whole turns, so the loop closes without unwinding. In the fourth
    // pose the hips bow by 28 and carry the legs back with them; 28 forward keeps the left leg
    // upright to stand on, and -28 keeps the head level. `Eyes` replaces the blink from `Dance`.
    return Dance("TwirlDance")
        .Hips({0, 0, 0, 28, 0}, {{0, 0}, {0.55f, 720}, {1, 720}})
        .Arms(0, {70, 120, 120, 65, 70}, {10, 30, 30, 0, 10})
        .Leg(kRightSide, {0, 30, 30, -55, 0}, {0, 100, 100, 10, 0}, {0, 45, 45, 5, 0})
        .Leg(kLeftSide, {0, 0, 0, 28, 0}, 0)
        .Head({0, -10, -10, -28, 0})
        .Rise({0, 0.2f, 0.2f, 0, 0})
        .Eyes(0.4f);
}

Motion ChickenDance()
{
    Act act = Dance("ChickenDance").Arms(-15, Keys::Wave(28, 0, 50, 8), 0);
    for (const Side side : kSides)
        act.Flap(side, -125).Leg(side, Alternate(side, 20, 0, 48, 2), Alternate(side, 22, 0, 52, 2), 16);
    return act.Hips(22, Keys::Wave(35)).Head(Keys::Wave(16, 0, -20, 4)).Rise(Hops(0.08f, 4).Scaled(1, -0.08f));
}

Motion NoodleDance()
{
    Act act = Dance("NoodleDance");
    for (const Side side : kSides) {
        act.Arm(side, 0, Alternate(side, 36, 0, 75, 2), 0).Flap(side, Alternate(side, 55, -0.2f, 0, 2));
        act.Leg(side, 0, 10, Alternate(side, 14, 0, 10, 2));
    }
    // Hips, chest and head have opposite signs in turn and phases about an eighth of a period
    // apart, so the bend ripples along the trunk.
    return act.Hips(0, 0, Keys::Wave(-14, 0, 0, 2))
        .Chest(0, 0, Keys::Wave(22, -0.12f, 0, 2))
        .Head(0, 0, Keys::Wave(-18, -0.25f, 0, 2))
        .Shift(Keys::Wave(0.14f, 0.5f, 0, 2), 0)
        .Stretch(Keys::Wave(0.06f, 0, 1, 4));
}

} // namespace content::clips
