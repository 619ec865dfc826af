/*
 * Builds the attack clips and the taunt. An attack is made in layers: `Attack` gives the legs, the
 * lunge, the face and the two events, `Punch` or `Blow` adds the arms' guard and the swelling
 * fist, and each style then replaces the tracks of the arm that strikes and moves the trunk.
 * Tracks made by `Strike` share their key times, so that fist, trunk and feet arrive together.
 */
#include "content/characters/clips/Repertoire.h"

namespace content::clips {
namespace {

// All of a fighter's attacks take equally long, so who wins never depends on the styles that are drawn.
struct Timing {
    float seconds;
    // In seconds, and tied to the key times in `Strike`: 0.25 of 0.55 is 0.45 of the clip, just
    // before the fist is fully out at 0.48, and 0.45 of 0.8 is 0.56, inside the hold that lasts
    // until 0.64.
    float hitAfter;
};
constexpr Timing kPunch{0.55f, 0.25f};
constexpr Timing kBlow{0.8f, 0.45f};

constexpr float kGuardForward = 45;
constexpr float kGuardElbow = 85;

/// From the guard into the wind-up, through the hit and back.
Keys Strike(float guard, float windUp, float hit)
{
    // Both ends are the guard, so the loop closes, and punches, which share one guard, can follow
    // each other without a jump.
    return {{0, guard}, {0.32f, windUp}, {0.48f, hit, Ease::InQuad}, {0.64f, hit}, {1, guard}};
}

Act Attack(Act act, Timing timing, float lunge)
{
    return act.Leg(kLeftSide, Strike(22, 12, 42), Strike(22, 25, 35), 6)
        .Leg(kRightSide, Strike(-14, -4, -34), 18, 6)
        .Shift(0, Strike(0, -0.14f, lunge))
        .Eyes(0.72f)
        .Mouth(Strike(0.4f, 0.4f, 1.6f))
        .Fire(timing.hitAfter / timing.seconds, "OnHit")
        .Fire(1, "OnHitCompleted");
}

Act Punch(std::string name, Side fist, float lunge)
{
    // Puts both arms in the guard; a style replaces only what moves, so its own calls have to
    // follow.
    return Attack(Act::Loop(std::move(name), kPunch.seconds), kPunch, lunge)
        .Fist(fist, Strike(1, 1.1f, 1.75f))
        .Arms(kGuardForward, 0, kGuardElbow);
}

Motion CrossPunch()
{
    // The head turns against the chest, -25 to its 35 and 35 to its -45, which keeps the face
    // within 10 degrees of straight ahead.
    return Punch("CrossPunch", kRightSide, 0.4f)
        .Arm(kRightSide, Strike(kGuardForward, -35, 105), 0, Strike(kGuardElbow, 110, 0))
        .Sweep(kRightSide, Strike(0, 0, -20))
        .Chest(Strike(6, -6, 16), Strike(0, 35, -45))
        .Head(0, Strike(0, -25, 35));
}

Motion Flurry()
{
    // Seven values fall on sixths of the clip: the left arm is straight at 1/6 and 4/6, the right
    // at 3/6 and 5/6. The four punches share one `OnHit`.
    return Punch("Flurry", kRightSide, 0.28f)
        .Arm(kLeftSide, {kGuardForward, 100, 30, 30, 100, 40, kGuardForward}, 0,
             {kGuardElbow, 0, 95, 95, 0, 90, kGuardElbow})
        .Arm(kRightSide, {kGuardForward, 30, 20, 100, 30, 100, kGuardForward}, 0,
             {kGuardElbow, 95, 100, 0, 95, 0, kGuardElbow})
        .Chest(6, {0, 25, 5, -28, 25, -22, 0})
        .Rise(Hops(0.08f, 3));
}

Motion LeadJab()
{
    return Punch("LeadJab", kLeftSide, 0.55f)
        .Arm(kLeftSide, Strike(kGuardForward, 35, 95), 0, Strike(kGuardElbow, 105, 0))
        .Sweep(kLeftSide, Strike(0, 0, -25))
        .Chest(Strike(6, 4, 2), Strike(0, -8, 48))
        .Head(Strike(0, 0, -8), Strike(0, 6, -42));
}

Motion RightHook()
{
    // The arm is held out sideways, with no forward swing at the hit, so it is the sweep from -35
    // to 50 that brings the fist round.
    return Punch("RightHook", kRightSide, 0.35f)
        .Arm(kRightSide, Strike(kGuardForward, 0, 0), Strike(0, 72, 78), Strike(kGuardElbow, 40, 45))
        .Sweep(kRightSide, Strike(0, -35, 50))
        .Hips(0, Strike(0, 25, -30))
        .Chest(6, Strike(0, 35, -38), Strike(0, -10, 14))
        .Head(0, Strike(0, -35, 35));
}

Motion Uppercut()
{
    return Punch("Uppercut", kRightSide, 0.45f)
        .Arm(kRightSide, Strike(kGuardForward, -30, 135), Strike(0, 5, 18), Strike(kGuardElbow, 80, 25))
        .Chest(Strike(6, 30, -16), Strike(0, 25, -35))
        .Stretch(Strike(1, 0.8f, 1.1f))
        .Rise(Strike(0, 0, 0.4f));
}

/// Policemen mostly face left, so they are left-handed: the baton is then on the camera's side. It is held at a right
/// angle to the forearm.
Act Blow(std::string name, float lunge)
{
    // Mirrored before `Attack`, so that the legs change sides together with the arms.
    return Attack(Act::Loop(std::move(name), kBlow.seconds).Mirrored(), kBlow, lunge)
        .Fist(kRightSide, Strike(1, 1.15f, 1.35f))
        .Arm(kLeftSide, Strike(30, 55, -25), 16, 65);
}

Motion DownwardBlow()
{
    return Blow("DownwardBlow", 0.3f)
        .Arm(kRightSide, Strike(35, 150, 55), Strike(10, 42, 0), Strike(30, 35, -15))
        .Chest(Strike(0, -20, 14))
        .Stretch(Strike(1, 1.08f, 0.9f));
}

Motion InwardSlash()
{
    return Blow("InwardSlash", 0.25f)
        .Arm(kRightSide, Strike(35, 95, 35), Strike(10, 70, -25), Strike(30, 60, -10))
        .Chest(Strike(0, -10, 18), Strike(0, 40, -35), Strike(0, 14, -12))
        .Head(0, Strike(0, -30, 25));
}

Motion Lunge()
{
    // At the hit the forearm is 50 - 25 = 25 degrees forward of the chest, which itself leans 22.
    // That leaves it about 3 from plumb, and the baton nearly level.
    return Blow("Lunge", 0.6f)
        .Arm(kRightSide, Strike(35, -55, 50), 6, Strike(30, 70, -25))
        .Chest(Strike(0, -12, 22), Strike(0, 25, -25))
        .Head(Strike(0, 8, -20));
}

Motion HorizontalBlow()
{
    return Blow("HorizontalBlow", 0.25f)
        .Arm(kRightSide, Strike(35, 0, 0), Strike(10, 75, 75), Strike(30, 20, -20))
        .Sweep(kRightSide, Strike(0, -45, 15))
        .Hips(0, Strike(0, 30, -25))
        .Chest(0, Strike(0, 35, -35))
        .Head(0, Strike(0, -45, 40));
}

} // namespace

std::vector<Motion> Punches()
{
    // Through `Styles`, `CrossPunch` is 1 and `Uppercut` 5; inserting one renumbers those after
    // it.
    return {CrossPunch(), Flurry(), LeadJab(), RightHook(), Uppercut()};
}

std::vector<Motion> BatonBlows()
{
    return {DownwardBlow(), InwardSlash(), Lunge(), HorizontalBlow()};
}

Motion Taunt()
{
    Act act = Act::Loop("Taunt", 0.6f).PlayToViewer(36);
    // Shoulder and elbow work against each other, 45 + 90 at one end and 115 + 20 at the other, so
    // the forearm keeps its slant of 135 degrees while the arm pumps.
    for (const Side side : kSides)
        act.Arm(side, Alternate(side, 35, 0, 80), 14, Alternate(side, -35, 0, 55));
    return act.Legs(12, 22, 9)
        .Chest(8, Keys::Wave(-12))
        .Head(-8)
        .Rise(Hops(0.16f, 2))
        .Mouth(Keys::Wave(0.6f, 0, 1.4f, 2));
}

} // namespace content::clips
