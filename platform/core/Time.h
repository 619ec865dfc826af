#pragma once

#include "platform/core/DateTime.h"

namespace platform {

/// The one clock: frame times in seconds, and the wall clock. The engine advances it once a frame.
class Time {
public:
    static constexpr float kFixedStep = 1.0f / 60;

    /// The scaled length of this frame; inside a fixed step, of that step.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return kFixedStep; }
    /// Scaled time since the start; it stands still at time scale 0.
    static float GameTime();
    static float UnscaledTime();
    /// Unlike the others, this moves within a frame and while the application is paused. Any thread.
    static double RealTimeSinceStartup();
    static int FrameCount();

    /// Takes effect from the next frame.
    static void SetScale(float scale);
    static float Scale();

    /// The wall clock. Any thread.
    static DateTime Now();
    static DateTime UtcNow();

    /// From now on the wall clock and real time move only with frames and `SkipWallClock`.
    static void UseVirtualClock(DateTime start);
    static bool IsVirtual();
    static void SkipWallClock(TimeSpan span);

private:
    friend class Engine;
    static void BeginFrame(float seconds);
    /// Enters the next fixed step that this frame owes, or returns false when none is left.
    static bool NextFixedStep();
    /// The share of a step that is owed after this frame's last one.
    static float StepFraction();
};

} // namespace platform
