/*
 * Builds the motions of characters who stay in one place: five idles, the doze and the waking that
 * follows it, and a guard's watch. The idles start from Standing, which gives them breathing and
 * blinking, and then add their own keys joint by joint. Key times run from 0 to 1 over the clip,
 * whatever its length in seconds. Looped keys end on the value they began with, or the seam would
 * show as a jerk.
 */
#include "content/characters/clips/Repertoire.h"

namespace content::clips {
namespace {

// The stretch waves around 1, the natural height, twice in each loop, which reads as breathing.
Act Standing(std::string name, float seconds)
{
    return Act::Loop(std::move(name), seconds).PlayToViewer(58).Stretch(Keys::Wave(0.018f, 0, 1, 2)).Blink(0.9f);
}

Motion Wave()
{
    Act act = Standing("Wave", 2.2f);
    // Each arm has its turn, so that the one nearer the camera is seen whichever way he stands.
    act.Arm(kRightSide, 0, {{0, 0}, {0.1f, 110}, {0.42f, 110}, {0.52f, 0}, {1, 0}}, 0);
    act.Arm(kLeftSide, 0, {{0, 0}, {0.5f, 0}, {0.6f, 110}, {0.9f, 110}, {1, 0}}, 0);
    // Fifteen evenly spaced keys put one at every 1/14 of the loop, so this hand flaps from about
    // 0.14 to 0.43, while its arm is held up from 0.1 to 0.42.
    act.Flap(kRightSide, {0, 0, 45, -15, 45, -15, 45, 0, 0, 0, 0, 0, 0, 0, 0});
    act.Flap(kLeftSide, {0, 0, 0, 0, 0, 0, 0, 0, 0, 45, -15, 45, -15, 45, 0});
    return act.Chest(0, 0, Keys::Wave(7)).Head(-4, 0, Keys::Wave(9));
}

Motion LookOver()
{
    // One envelope from 0 to 1 drives the lean, both arms and the leg, so they go out and come
    // back together. The sideways looks of chest and head fit inside its hold, which ends at 0.72.
    const Keys peering{{0, 0}, {0.15f, 1}, {0.72f, 1}, {0.86f, 0}, {1, 0}};
    return Standing("LookOver", 2.8f)
        .PlayToViewer(32)
        .Chest(peering.Scaled(28), {0, 0, 22, 22, -22, -22, 0, 0})
        .Head(peering.Scaled(-14), {0, 0, 16, 16, -16, -16, 0, 0})
        .Arm(kRightSide, peering.Scaled(115), peering.Scaled(10), peering.Scaled(50))
        .Arm(kLeftSide, peering.Scaled(-35), 12, 10)
        .Leg(kLeftSide, peering.Scaled(-30), peering.Scaled(35))
        .Mouth(0.5f);
}

Motion Twist()
{
    return Standing("Twist", 1.3f)
        .Hips(0, Keys::Wave(14))
        .Chest(0, Keys::Wave(38, -0.04f))
        .Head(0, Keys::Wave(-22, -0.04f))
        .Arms(15, 62, 65)
        .Legs(0, 0, 12);
}

Motion Yell()
{
    // The dip to -0.6 is the breath before the shout: the mouth goes to -0.6 * 1.3 + 1.1 = 0.32
    // there, then to 2.4 at the peak.
    const Keys shouting{{0, 0}, {0.22f, -0.6f}, {0.32f, 1}, {0.7f, 1}, {0.85f, 0}, {1, 0}};
    return Standing("Yell", 2)
        .Chest(shouting.Scaled(20))
        .Head(shouting.Scaled(-14, -10), 0, {0, 0, 0, 0, 5, -5, 5, -5, 5, 0, 0, 0, 0})
        .Arms(shouting.Scaled(-55), shouting.Scaled(18, 14), 25)
        .Rise({{0, 0}, {0.25f, 0}, {0.33f, 0.2f}, {0.42f, 0}, {1, 0}})
        .Mouth(shouting.Scaled(1.3f, 1.1f))
        .Eyes({{0, 1}, {0.25f, 1}, {0.32f, 0.3f}, {0.7f, 0.3f}, {0.8f, 1}, {1, 1}});
}

Motion Juggle()
{
    return Standing("Juggle", 1.2f)
        .Leg(kRightSide, {0, 85, 0, 0, 0}, {0, 30, 0, 0, 0})
        .Leg(kLeftSide, {0, 0, 0, 85, 0}, {0, 0, 0, 95, 0})
        .Arms(-12, Keys::Wave(10, 0, 38, 2), 25)
        .Chest(Keys::Wave(6, 0.25f, -2, 2), 0, Keys::Wave(6))
        .Head(Keys::Wave(14, -0.25f, 4, 2))
        .Rise(Hops(0.1f, 2));
}

} // namespace

std::vector<Motion> Idles()
{
    return {Wave(), LookOver(), Twist(), Yell(), Juggle()};
}

Motion Doze()
{
    // The head sinks for three quarters of the loop, 2.25 seconds, then jerks up within 0.3.
    // WakeUp starts from this height and these legs, so change them in both.
    return Act::Loop("Doze", 3)
        .PlayToViewer(55)
        .Rise(-0.42f)
        .Legs(84, 4, 16)
        .Arms(22, 6, 25)
        .Chest(Keys::Wave(3, 0, 2))
        .Head({{0, -8}, {0.75f, 12}, {0.85f, -12}, {1, -8}}, 0, 10)
        .Stretch(Keys::Wave(0.025f, 0, 1, 2))
        .Eyes(0.1f)
        .Mouth(Keys::Wave(0.45f, 0, 0.8f, 2));
}

Motion WakeUp()
{
    // OutQuad slows the way up and InQuad speeds the way down, as in a real jump; the last key is
    // standing height.
    return Act::Once("WakeUp", 0.36f)
        .PlayToViewer(55)
        .Rise({{0, -0.42f}, {0.5f, 0.4f, Ease::OutQuad}, {1, 0, Ease::InQuad}})
        .Legs({84, 20, 0}, {4, 50, 0}, {16, 22, 0})
        .Arms(0, {6, 110, 20}, 10)
        .Stretch({0.9f, 1.12f, 0.95f})
        .Eyes({0.1f, 1.3f, 1})
        .Mouth({1, 1.8f, 1});
}

Motion StandGuard()
{
    // The right arm's five whole waves per loop bring it back to where it began, so the seam stays
    // hidden.
    return Act::Loop("StandGuard", 3.2f)
        .Mirrored()
        .PlayToViewer(42)
        .Arm(kRightSide, 10, 14, Keys::Wave(18, 0, 25, 5))
        .Arm(kLeftSide, -10, 32, 0)
        .Flap(kLeftSide, -85)
        .Legs(0, 0, 7)
        .Chest(Keys::Wave(2, 0, -5, 2))
        .Head(3, {0, 24, 24, 0, -24, -24, 0})
        .Rise(Hops(0.04f, 2));
}

} // namespace content::clips
