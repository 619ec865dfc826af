#pragma once

#include <chrono>

namespace platform {

/// Sleeps between frames to hold a frame rate, and notices a machine that cannot keep it up.
class FramePacer {
public:
    /// Waits until the next frame is due, and gives the seconds that it stands for.
    float WaitForFrame(int frameRate);
    /// Forgets the time since the last frame.
    void Restart();
    /// True once most frames of a few seconds have been late, until a spell of frames has left time to spare.
    bool IsStruggling() const { return struggling_; }

private:
    using Clock = std::chrono::steady_clock;

    void Judge(float workSeconds, float period);

    Clock::time_point lastFrame_ = Clock::now();
    float lateSeconds_ = 0;
    float easySeconds_ = 0;
    /// Doubles with each relapse, so that a machine on the edge does not flip back and forth.
    float recoverySeconds_ = 2;
    bool struggling_ = false;
};

} // namespace platform
