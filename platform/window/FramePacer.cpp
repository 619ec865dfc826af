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

} // namespace

float FramePacer::WaitForFrame(int frameRate)
{
    const std::chrono::duration<float> period(1.0f / (frameRate > 0 ? frameRate : 60));
    const auto due = lastFrame_ + std::chrono::duration_cast<Clock::duration>(period);
    std::this_thread::sleep_until(due);

    const auto now = Clock::now();
    const float elapsed = std::chrono::duration<float>(now - lastFrame_).count();
    if (elapsed < period.count() * kOnTime) {
        lastFrame_ = due;
        lateSeconds_ = std::max(0.0f, lateSeconds_ - period.count());
        return period.count();
    }
    lastFrame_ = now;
    lateSeconds_ += std::min(elapsed, kLongestCountedFrame);
    struggling_ = struggling_ || lateSeconds_ > kPatienceSeconds;
    return elapsed;
}

void FramePacer::Restart()
{
    lastFrame_ = Clock::now();
}

} // namespace platform
