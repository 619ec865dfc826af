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
    /// True once most frames of a few seconds have been late. It stays true.
    bool IsStruggling() const { return struggling_; }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame_ = Clock::now();
    float lateSeconds_ = 0;
    bool struggling_ = false;
};

} // namespace platform
