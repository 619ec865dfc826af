/*
 * Builds the motions that answer an event or a burden: two cheers, a celebration, carrying and
 * brushing off. Celebrate plays once and returns to where it began, while the others loop for as
 * long as their state is shown. The prisoner's graph gives the loops layers of their own and keeps
 * Celebrate among its base states.
 */
#include "content/characters/clips/Repertoire.h"

namespace content::clips {

std::vector<Motion> Cheers()
{
    const Act fistInTheAir = Act::Loop("FistInTheAir", 0.42f)
                                 .PlayToViewer(65)
                                 .Arm(kRightSide, -15, {85, 128, 85}, {60, 0, 60})
                                 .Arm(kLeftSide, -25, 12, 80)
                                 .Chest(-4, 0, {3, 12, 3})
                                 .Head(-12)
                                 .Rise(Hops(0.45f, 1))
                                 .Mouth(1.8f);
    const Act handsUp = Act::Loop("HandsUp", 0.5f)
                            .PlayToViewer(72)
                            .Arms(-15, Keys::Wave(14, 0, 114, 2), 0)
                            .Chest(-8, 0, Keys::Wave(9))
                            .Head(-12, 0, Keys::Wave(8, -0.1f))
                            .Rise(Hops(0.18f, 2))
                            .Eyes(0.45f)
                            .Mouth(1.8f);
    return {fistInTheAir, handsUp};
}

Motion Celebrate()
{
    // Jump and spin share the stretch of time from 0.15 to 0.7. The body squashes to 0.78 just
    // before take-off and to 0.82 just after landing.
    return Act::Once("Celebrate", 1.1f)
        .PlayToViewer(72)
        .Rise({{0, 0}, {0.15f, 0}, {0.42f, 0.75f, Ease::OutQuad}, {0.7f, 0, Ease::InQuad}, {1, 0}})
        // The spin ends in a jump back to no turn at all, so that fading out does not unwind it.
        .Hips(0, {{0, 0}, {0.15f, 0}, {0.7f, 360}, {0.7001f, 0, Ease::Linear}, {1, 0}})
        .Stretch({{0, 1}, {0.13f, 0.78f}, {0.3f, 1.12f}, {0.68f, 1}, {0.76f, 0.82f}, {1, 1}})
        .Arms(0, {0, 20, 120, 120, 70, 115, 115}, 0)
        .Legs({0, 10, 30, 30, 0, 0, 0}, {0, 20, 80, 80, 0, 0, 0})
        .Mouth(1.8f);
}

Motion Carry()
{
    // Sets arms, chest and head but no legs, which leaves the run below to supply them.
    return Act::Loop("Carry", 0.5f).Arms(Keys::Wave(3, 0, 88), -2, 12).Chest(-8).Head(-8);
}

Motion BrushOff()
{
    Act act = Act::Loop("BrushOff", 0.9f).PlayToViewer(60);
    // The arms take turns, three strokes each in a loop of 0.9 seconds.
    for (const Side side : kSides)
        act.Arm(side, Alternate(side, 24, 0, 42, 3), 0, 60).Sweep(side, 42);
    return act.Chest(8).Head(18, Keys::Wave(25)).Eyes(0.6f);
}

} // namespace content::clips
