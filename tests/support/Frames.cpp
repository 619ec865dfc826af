/*
 * Steps the engine in fixed frames and records what is logged meanwhile; both timed functions go
 * through RunFrames, so worker tasks from one frame are awaited before the next.
 */
#include "tests/support/Frames.h"

#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/Task.h"

using namespace platform;

namespace tests {

void RunFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        Tasks::WaitForWorkers();
        Engine::RunFrame(Time::kFixedStep);
    }
}

void RunSeconds(float seconds)
{
    // Rounds because the float quotient can fall just short of a whole number: 0.5 s must give 30
    // frames, not 29.
    RunFrames(static_cast<int>(std::lround(seconds / Time::kFixedStep)));
}

bool RunUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no frame.
    for (float elapsed = 0; !condition(); elapsed += Time::kFixedStep) {
        if (elapsed >= seconds)
            return false;
        RunFrames();
    }
    return true;
}

LogCapture::LogCapture()
{
    Log::OnMessage.Subscribe(this, [this](LogLevel level, const std::string& line) {
        const std::lock_guard lock(mutex_);
        lines_.emplace_back(level, line);
    });
}

std::vector<std::string> LogCapture::Lines(LogLevel level) const
{
    const std::lock_guard lock(mutex_);
    std::vector<std::string> lines;
    for (const auto& [lineLevel, line] : lines_)
        if (lineLevel == level)
            lines.push_back(line);
    return lines;
}

bool LogCapture::Contains(std::string_view text) const
{
    const std::lock_guard lock(mutex_);
    return std::ranges::any_of(lines_, [&](const auto& line) { return line.second.find(text) != std::string::npos; });
}

} // namespace tests
