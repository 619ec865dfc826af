/*
 * Builds the motions of characters who are off their feet: falling, landing, swimming, climbing
 * and the last dive. The falls share the wide eyes and open mouth of Airborne and reach the graph
 * as one list. Landing stands apart, as it holds no pose and only squashes what other layers show.
 * Full turns are keyed so that the end of a loop is the same pose as its start.
 */
#include "content/characters/clips/Repertoire.h"

namespace content::clips {
namespace {

Act Airborne(std::string name, float seconds)
{
    return Act::Loop(std::move(name), seconds).OffTheGround().PlayToViewer(52).Eyes(1.2f).Mouth(1.9f);
}

Motion Float()
{
    return Airborne("Float", 0.9f)
        .PlayToViewer(22)
        .Hips(Keys::Wave(6, 0, 42), 0, Keys::Wave(8, 0.25f))
        .Head(-38)
        .Arms(-10, Keys::Wave(14, 0, 88, 2), 20)
        .Legs(-12, Keys::Wave(20, 0.2f, 55, 2), 24)
        .Rise(0.35f)
        .Shift(0, -0.35f);
}

Motion Flail()
{
    Act act = Airborne("Flail", 0.34f);
    // Arms and legs flail in turn from side to side, nearly three times a second at 0.34 seconds a
    // loop.
    for (const Side side : kSides) {
        act.Arm(side, Alternate(side, 40), Alternate(side, 22, 0.25f, 105), 10);
        act.Leg(side, Alternate(side, 45, 0, 25), Alternate(side, 35, 0.3f, 45), 10);
    }
    return act.Chest(-8).Head(12).Stretch(1.06f);
}

Motion SpinningKick()
{
    // From -180 to 180 is one full turn, so the loop closes without a jump and he spins twice a
    // second.
    return Airborne("SpinningKick", 0.5f)
        .Hips(0, Keys::FromTo(-180, 180), 10)
        .Leg(kRightSide, 0, 0, 85)
        .Leg(kLeftSide, 35, 90)
        .Arms(0, 65, 30)
        .Rise(0.1f);
}

Motion FlyingKick()
{
    return Airborne("FlyingKick", 0.6f)
        .PlayToViewer(20)
        .Hips(Keys::Wave(4, 0, -28))
        .Head(26)
        .Leg(kRightSide, Keys::Wave(5, 0, 55, 2), 0)
        .Leg(kLeftSide, 30, 115)
        .Arm(kRightSide, -55, 25, 20)
        .Arm(kLeftSide, 70, 10, 70)
        .Rise(0.1f)
        .Shift(0, 0.15f)
        .Eyes(0.75f);
}

} // namespace

std::vector<Motion> Falls()
{
    return {Float(), Flail(), SpinningKick(), FlyingKick()};
}

Motion Landing()
{
    // Squash starts and ends at 1, so the layer leaves no trace once it is over. The lowest point,
    // 0.72, comes after 0.22 * 0.3 = 0.066 seconds, followed by a small overshoot to 1.07.
    return Clip(0.3f, "Landing").Squash("Squash", {{0, 1}, {0.22f, 0.72f}, {0.65f, 1.07f}, {1, 1}});
}

Motion TreadWater()
{
    Act act = Act::Loop("TreadWater", 1.1f).OffTheGround().PlayToViewer(50).Arms(0, 62, 20);
    for (const Side side : kSides)
        act.Sweep(side, Keys::Wave(35, 0, 25)).Leg(side, Alternate(side, 28, 0, 22), Alternate(side, 25, 0.3f, 45));
    return act.Head(-12).Rise(Keys::Wave(0.07f, 0.2f)).Mouth(0.5f);
}

Motion Swim()
{
    Act act = Act::Loop("Swim", 0.8f).OffTheGround();
    // The arms circle the same way half a turn apart: midway through the loop the right is at 0
    // and the left at 180.
    act.Arm(kRightSide, Keys::FromTo(180, -180), 28, 10).Arm(kLeftSide, Keys::FromTo(360, 0), 28, 10);
    for (const Side side : kSides)
        act.Leg(side, Alternate(side, 26, 0, -10, 2), Alternate(side, 15, 0.3f, 20, 2));
    return act.Hips(58).Chest(0, Keys::Wave(16)).Head(-48, Keys::Wave(-12)).Rise(0.45f).Shift(0, -0.35f).Mouth(0.5f);
}

Motion Climb()
{
    Act act = Act::Loop("Climb", 0.46f).OffTheGround();
    for (const Side side : kSides) {
        act.Arm(side, Alternate(side, 38, 0, 105), 24, Alternate(side, -25, 0, 30));
        // The swing has the opposite sign to the arm's, so the leg is lowest when the arm on its
        // side reaches highest.
        act.Leg(side, Alternate(side, -38, 0, 42), Alternate(side, -42, 0, 52), 10);
    }
    return act.Hips(0, 0, Keys::Wave(7)).Head(-14, 0, Keys::Wave(-5)).Rise(Hops(0.07f, 2));
}

Motion DiveIntoCar()
{
    // Four keys fall at thirds of the half second. The last ones leave him curled up, with no
    // return to standing.
    return Act::Once("DiveIntoCar", 0.5f)
        .OffTheGround()
        .Hips({0, 15, 45, 75})
        .Head({0, -20, -30, -30})
        .Arms({-40, 130, 150, 90}, 26, {30, 0, 0, 70})
        .Legs({35, -10, 20, 80}, {60, 10, 60, 110})
        .Stretch({0.85f, 1.12f, 1, 0.9f})
        .Mouth(1.8f);
}

} // namespace content::clips
