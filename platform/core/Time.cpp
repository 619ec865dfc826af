#include "platform/core/Time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

namespace platform {
namespace {

// A longer frame slows the game down instead of making it jump; this also bounds the fixed steps of one frame.
constexpr float kLongestFrame = 0.1f;
// A frame this close to a whole number of steps counts as exactly that many. Otherwise timer jitter would now and
// then give one frame no step and the next two, which shows as stutter.
constexpr float kSnapTolerance = 0.003f;

struct FrameClock {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double gameTime = 0;
    double unscaledTime = 0;
    double owedToSteps = 0;
    int frameCount = 0;
    bool inFixedStep = false;
} frame;

const auto startedAt = std::chrono::steady_clock::now();
std::atomic<bool> isVirtual = false;
std::atomic<std::int64_t> virtualWallTicks = 0;
std::atomic<std::int64_t> virtualRealTicks = 0;

float Snapped(float seconds)
{
    const float whole = std::round(seconds / Time::kFixedStep) * Time::kFixedStep;
    return whole > 0 && std::abs(seconds - whole) < kSnapTolerance ? whole : seconds;
}

} // namespace

float Time::DeltaTime()
{
    return frame.inFixedStep ? kFixedStep : frame.delta;
}

float Time::UnscaledDeltaTime()
{
    return frame.unscaledDelta;
}

float Time::GameTime()
{
    return static_cast<float>(frame.gameTime);
}

float Time::UnscaledTime()
{
    return static_cast<float>(frame.unscaledTime);
}

double Time::RealTimeSinceStartup()
{
    if (isVirtual)
        return TimeSpan(virtualRealTicks).TotalSeconds();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count();
}

int Time::FrameCount()
{
    return frame.frameCount;
}

void Time::SetScale(float scale)
{
    frame.scale = std::max(scale, 0.0f);
}

float Time::Scale()
{
    return frame.scale;
}

DateTime Time::Now()
{
    return UtcNow().ToLocalTime();
}

DateTime Time::UtcNow()
{
    // A clock set near the end of the calendar stops at its last tick instead of running off it.
    if (isVirtual)
        return DateTime(std::clamp<std::int64_t>(virtualWallTicks, 0, DateTime::kMaxTicks), DateTimeKind::Utc);
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count() / 100);
}

void Time::UseVirtualClock(DateTime start)
{
    virtualWallTicks = start.ToUniversalTime().Ticks();
    isVirtual = true;
}

bool Time::IsVirtual()
{
    return isVirtual;
}

void Time::SkipWallClock(TimeSpan span)
{
    const std::int64_t ticks = UtcNow().Ticks();
    virtualWallTicks = std::clamp<std::int64_t>(ticks + std::clamp(span.Ticks(), -ticks, DateTime::kMaxTicks - ticks),
                                                0, DateTime::kMaxTicks);
}

void Time::BeginFrame(float seconds)
{
    const std::int64_t ticks = TimeSpan::FromSeconds(seconds).Ticks();
    virtualWallTicks += ticks;
    virtualRealTicks += ticks;

    frame.unscaledDelta = std::min(Snapped(seconds), kLongestFrame);
    frame.delta = frame.unscaledDelta * frame.scale;
    frame.unscaledTime += frame.unscaledDelta;
    frame.gameTime += frame.delta;
    frame.owedToSteps += frame.delta;
    ++frame.frameCount;
}

float Time::StepFraction()
{
    return std::clamp(static_cast<float>(frame.owedToSteps / kFixedStep), 0.0f, 1.0f);
}

bool Time::NextFixedStep()
{
    constexpr double kRoundingSlack = 1e-6;
    frame.inFixedStep = frame.owedToSteps + kRoundingSlack >= kFixedStep;
    if (frame.inFixedStep)
        frame.owedToSteps -= kFixedStep;
    return frame.inFixedStep;
}

} // namespace platform
