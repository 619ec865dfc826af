#include "platform/window/FramePacer.h"

#include <algorithm>
#include <thread>

namespace platform {
namespace {

/// A frame this little behind still counts as one whole period, so that the game sees an even beat.
constexpr float kOnTime = 1.2f;
constexpr float kPatienceSeconds = 3;
/// One long frame is loading, not a slow machine.
constexpr float kLongestCountedFrame = 0.1f;
/// A frame that works for less than this share of its period could afford more.
constexpr float kEasy = 0.6f;

} // namespace

float FramePacer::WaitForFrame(int frameRate)
{
    using Seconds = std::chrono::duration<float>;
    const Seconds period(1.0f / (frameRate > 0 ? frameRate : 60));
    Judge(Seconds(Clock::now() - lastFrame_).count(), period.count());

    const auto due = lastFrame_ + std::chrono::duration_cast<Clock::duration>(period);
    std::this_thread::sleep_until(due);
    const auto now = Clock::now();
    const Seconds elapsed = now - lastFrame_;
    const bool isOnTime = elapsed < period * kOnTime;
    lastFrame_ = isOnTime ? due : now;
    return (isOnTime ? period : elapsed).count();
}

void FramePacer::Judge(float workSeconds, float period)
{
    if (struggling_) {
        easySeconds_ = std::max(0.0f, easySeconds_ + (workSeconds < period * kEasy ? period : -period));
        struggling_ = easySeconds_ < recoverySeconds_;
        return;
    }
    const bool isLate = workSeconds > period * kOnTime;
    lateSeconds_ = std::max(0.0f, lateSeconds_ + (isLate ? std::min(workSeconds, kLongestCountedFrame) : -period));
    if (lateSeconds_ > kPatienceSeconds) {
        struggling_ = true;
        lateSeconds_ = 0;
        easySeconds_ = 0;
        recoverySeconds_ *= 2;
    }
}

void FramePacer::Restart()
{
    lastFrame_ = Clock::now();
}

} // namespace platform
