/*
 * Builds the ways of running and the sneak, each as a loop that holds whole steps. Most start from
 * Stride, which supplies legs, arms, hop and stretch, and then give the parts that set them apart.
 * DrunkRun, InjuredRun and Sneak have a gait of their own and start from a bare loop. Hops are
 * counted to match the footfalls, so a change to the number of steps needs the same change there.
 */
#include "content/characters/clips/Repertoire.h"

namespace content::clips {
namespace {

/// Two steps, with the arms swinging against the legs.
Act Stride(std::string name, float seconds, float reach, float hop)
{
    Act act = Act::Loop(std::move(name), seconds);
    for (const Side side : kSides) {
        // The thigh swings by the reach around 10 and the knee by 40 around 45. With Jog's reach
        // of 55 that is -45 to 65 for the thigh and 5 to 85 for the knee, which therefore never
        // bends backwards.
        act.Leg(side, Alternate(side, reach, 0, 10), Alternate(side, 40, 0.33f, 45));
        act.Arm(side, Alternate(side, -reach), 8, Alternate(side, -15, 0, 70));
    }
    // Two hops and two stretches per loop make one for each step.
    return act.Rise(Hops(hop, 2)).Stretch(Keys::Wave(0.035f, -0.25f, 1, 2));
}

} // namespace

Motion Jog()
{
    return Stride("Jog", 0.44f, 55, 0.14f).Chest(12, Keys::Wave(12)).Head(Keys::Wave(3, 0, -8, 2), Keys::Wave(-9));
}

Motion GoofyRun()
{
    Act act = Stride("GoofyRun", 0.5f, 75, 0.3f).PlayToViewer(36);
    for (const Side side : kSides)
        act.Arm(side, Alternate(side, -50), Alternate(side, 30, 0.25f, 70), 10).Flap(side, Alternate(side, 45, 0.1f));
    return act.Chest(-12, 0, Keys::Wave(8)).Head(-6, 0, Keys::Wave(14, -0.15f)).Mouth(1.7f);
}

Motion SadRun()
{
    Act act = Stride("SadRun", 0.46f, 40, 0.06f);
    for (const Side side : kSides)
        act.Arm(side, Alternate(side, -8, -0.1f, 28), -8, 0);
    return act.Chest(22).Head(Keys::Wave(4, -0.1f, 2, 2)).Eyes(0.55f).Mouth(0.35f);
}

Motion DrunkRun()
{
    Act act = Act::Loop("DrunkRun", 1.0f).PlayToViewer(40);
    for (const Side side : kSides) {
        // Two leg cycles make four steps per loop, matched by the four hops below, while hips and
        // head sway once, so one lurch spans four steps.
        act.Leg(side, Alternate(side, 48, 0, 8, 2), Alternate(side, 35, 0.33f, 40, 2), Alternate(side, 12, 0, 6));
        act.Arm(side, Alternate(side, 35, 0.3f), Alternate(side, 32, 0.1f, 45), 20);
    }
    act.Hips(Keys::Wave(14, 0.25f), Keys::Wave(14, 0.1f), Keys::Wave(13))
        .Head(Keys::Wave(10, 0.1f), 0, Keys::Wave(16, -0.2f));
    return act.Rise(Hops(0.08f, 4)).Shift(Keys::Wave(0.15f, 0.4f), 0).Eyes(0.6f);
}

Motion InjuredRun()
{
    // The right knee stays bent at 95 and only the left leg swings, so there is a single hop per
    // loop.
    return Act::Loop("InjuredRun", 0.36f)
        .Leg(kLeftSide, Keys::Wave(42, 0.25f, 8), Keys::Wave(25, 0.55f, 28))
        .Leg(kRightSide, Keys::Wave(6, 0, -12), 95)
        .Arm(kRightSide, -35, 14, 30)
        .Arm(kLeftSide, Keys::Wave(35, 0, 40), 45, 20)
        .Chest(Keys::Wave(7, 0.25f, 14), 0, 8)
        .Head(Keys::Wave(6, 0.1f, -10))
        .Rise(Hops(0.3f, 1))
        .Stretch({0.9f, 1.05f, 0.9f})
        .Eyes(0.7f);
}

Motion ArmsBackRun()
{
    // Both arms trail together at about -62, and the head's -30 offsets the chest's lean of 28 to
    // keep the face forward.
    return Stride("ArmsBackRun", 0.32f, 62, 0.05f)
        .Arms(Keys::Wave(4, 0, -62, 2), 4, 0)
        .Hips(12)
        .Chest(28)
        .Head(-30)
        .Eyes(0.8f);
}

Motion WavingRun()
{
    Act act = Stride("WavingRun", 0.42f, 55, 0.15f).PlayToViewer(44);
    for (const Side side : kSides)
        act.Arm(side, Alternate(side, 28, 0, -12), Alternate(side, 14, 0.25f, 112), 0)
            .Flap(side, Alternate(side, 35, 0.1f));
    return act.Chest(-6).Head(-10, 0, Keys::Wave(6)).Mouth(2).Eyes(1.15f);
}

Motion Sneak()
{
    Act act = Act::Loop("Sneak", 0.5f);
    for (const Side side : kSides) {
        act.Leg(side, Alternate(side, 48, 0.1f, 42), Alternate(side, 35, 0.33f, 70));
        act.Arm(side, Alternate(side, -10, 0, 55), -6, 75);
    }
    act.Chest(Keys::Wave(7, 0, 20, 2)).Head(-20, Keys::Wave(22)).Shift(0, Keys::Wave(0.06f, 0.2f, 0, 2));
    // Lowering the hops by 0.1 puts them between -0.1 and 0, so he stays crouched and at most
    // reaches standing height.
    return act.Rise(Hops(0.1f, 2).Scaled(1, -0.1f)).Eyes(0.7f).Mouth(0.4f);
}

} // namespace content::clips
