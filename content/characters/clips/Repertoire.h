#pragma once

#include "content/characters/clips/Act.h"

namespace content::clips {

// Runs.cpp
Motion Jog();
Motion GoofyRun();
Motion SadRun();
Motion DrunkRun();
Motion InjuredRun();
Motion ArmsBackRun();
Motion WavingRun();
Motion Sneak();

// Idles.cpp
std::vector<Motion> Idles();
Motion Doze();
Motion WakeUp();
Motion StandGuard();

// Travel.cpp
std::vector<Motion> Falls();
Motion Landing();
Motion TreadWater();
Motion Swim();
Motion Climb();
Motion DiveIntoCar();

// Reactions.cpp
std::vector<Motion> Cheers();
Motion Celebrate();
Motion Carry();
Motion BrushOff();

// Fights.cpp. Every attack starts and ends in its fighter's guard, so that any may follow any other.
std::vector<Motion> Punches();
std::vector<Motion> BatonBlows();
Motion Taunt();

// Dances.cpp
Motion CheerDance();
Motion GallopDance();
Motion RunningDance();
Motion ShuffleDance();
Motion TwirlDance();
Motion ChickenDance();
Motion NoodleDance();

} // namespace content::clips
