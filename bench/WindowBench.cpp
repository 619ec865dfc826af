#include "bench/Measuring.h"
#include "game/builder/BuilderManager.h"
#include "game/shell/managers/IGameManager.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/gl/Device.h"
#include "platform/storage/Files.h"
#include "platform/window/Window.h"
#include "tools/playtest/level/LevelUnderPlay.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <numeric>
#include <sched.h>

using namespace platform;
using namespace bench;

namespace {

constexpr double kBudgetFps = 30;
constexpr int kFramesInASecond = 60;
constexpr int kBuildingsBeforeTheLast = 16;
/// The paced benchmarks: like a phone of the middle of the range, with four cores.
constexpr int kCores = 4;
constexpr double kLateMs = 17.5;
constexpr double kMostLatePercent = 5;
constexpr double kLeastFps = 59;
/// The first frames after the approach still settle the window and the driver's caches.
constexpr double kSettlingSeconds = 1;
/// The campaign's level with the most triangles on screen.
constexpr const char* kHeaviest = "levels/common/100.json";

using Script = std::function<void(tools::Session&)>;

Script Commands(std::vector<std::string> commands)
{
    return [commands](tools::Session& session) {
        for (const std::string& command : commands)
            session.Do(command);
    };
}

double FramesPerSecond(std::span<const double> frames)
{
    return 1000 * frames.size() / std::accumulate(frames.begin(), frames.end(), 0.0);
}

void AddFrameRates(std::span<const double> frames, Figures& figures)
{
    double slowest = FramesPerSecond(frames);
    for (size_t first = 0; first + kFramesInASecond <= frames.size(); ++first)
        slowest = std::min(slowest, FramesPerSecond(frames.subspan(first, kFramesInASecond)));
    figures.AddAtLeast("fps", FramesPerSecond(frames), kBudgetFps);
    figures.AddAtLeast("slowest_second_fps", slowest, kBudgetFps);
    figures.Add("longest_frame_ms", std::ranges::max(frames));
}

/// Plays both scripts in the real window, as fast as it shows frames and with smooth edges, and times the second.
void PlayInWindow(const Script& approach, const Script& timed, Figures& figures)
{
    tools::Session session;
    const int status = Window::Run({.title = "Benchmark"}, [&] {
        if (Screen::Size() != Vec2(540, 960))
            throw std::runtime_error("The desktop is too small for a window of 540 x 960.");
        approach(session);
        const std::clock_t start = std::clock();
        const FrameWatch watch(session, FrameWatch::Clock::Wall);
        timed(session);
        AddFrameRates(watch.frames, figures);
        // Over all threads. Unlike the frame rate, this means something on a busy machine too.
        figures.Add("processor_ms_a_frame", 1000.0 * (std::clock() - start) / CLOCKS_PER_SEC / watch.frames.size());
        Application::Quit();
    });
    if (status != EXIT_SUCCESS)
        throw std::runtime_error("see the log");
}

Script StartScreenOf(const char* file)
{
    return Commands({"set level " + Files::AssetPath(file).string(), "next"});
}

void WindowLevel(benchmark::State& state, const char* file)
{
    MeasureApart(state, [&](Figures& figures) { PlayInWindow(StartScreenOf(file), tools::PlayToWin, figures); });
}

/// Every decoration, and every building but the last in its premium style.
void OpenRichestEstate(tools::Session& session)
{
    using game::builder::BuilderManager;
    session.Do("next");
    BuilderManager& builder = *game::Game().Builder();
    builder.UnlockAllDecorations();
    while (builder.TotalUnlockedBuildingsCount() < kBuildingsBeforeTheLast)
        builder.UnlockCurrentBuilding(BuilderManager::kPremiumSkinIndex, true);
    builder.SetCurrencyCount(50);
    Commands({"solve", "until button mansionButton", "tap mansionButton", "until button premiumSkinButton"})(session);
}

/// The last building goes up, and the camera draws back to show the whole estate.
Script BuildTheLast()
{
    return Commands({"wait 0.5", "tap premiumSkinButton", "wait 1", "tap rewardedBuildButton", "wait 9"});
}

void WindowBuilder(benchmark::State& state)
{
    MeasureApart(state, [](Figures& figures) { PlayInWindow(OpenRichestEstate, BuildTheLast(), figures); });
}

/// Keeps this process, and the rasterizer threads that the driver starts later, on the first few allowed cores.
void UseCores(int count)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        throw std::runtime_error("cannot read which cores this process may use");
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &chosen);
            ++taken;
        }
    }
    if (CPU_COUNT(&chosen) < count)
        throw std::runtime_error(fmt::format("this benchmark needs {} cores", count));
    if (sched_setaffinity(0, sizeof chosen, &chosen) != 0)
        throw std::runtime_error("cannot keep this process to its cores");
}

/// What a player's hand does meanwhile: called each frame with the seconds since the timing began.
using Hand = std::function<void(double seconds)>;

/// Runs the window's own frame loop, with its pacing and its choice of smoothing, for `seconds` after the approach, and
/// records the time between one picture going to the window and the next.
class PacedRun : public Trackable {
public:
    std::vector<double> frames;
    /// The processor time over those frames, in milliseconds: the main thread's own, and that of all threads.
    double mainThreadMs = 0;
    double processMs = 0;

    PacedRun(double seconds, Hand hand) : seconds_(seconds), hand_(std::move(hand))
    {
        gl::Device::OnShown.Subscribe(this, &PacedRun::Device_OnShown);
    }

private:
    static double ProcessorMs(clockid_t clock)
    {
        timespec now{};
        clock_gettime(clock, &now);
        return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    }

    static double Now()
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    void Device_OnShown()
    {
        const double now = Now();
        if (!start_) {
            start_ = now;
            last_ = now;
        }
        const double elapsed = now - *start_;
        if (elapsed > kSettlingSeconds) {
            if (frames.empty()) {
                mainThreadStart_ = ProcessorMs(CLOCK_THREAD_CPUTIME_ID);
                processStart_ = ProcessorMs(CLOCK_PROCESS_CPUTIME_ID);
            }
            frames.push_back(1000 * (now - last_));
            mainThreadMs = ProcessorMs(CLOCK_THREAD_CPUTIME_ID) - mainThreadStart_;
            processMs = ProcessorMs(CLOCK_PROCESS_CPUTIME_ID) - processStart_;
        }
        last_ = now;
        if (elapsed > kSettlingSeconds + seconds_) {
            Application::Quit();
            return;
        }
        if (hand_)
            hand_(elapsed);
    }

    double seconds_;
    Hand hand_;
    std::optional<double> start_;
    double last_ = 0;
    double mainThreadStart_ = 0;
    double processStart_ = 0;
};

void AddPacedFigures(std::span<const double> frames, Figures& figures)
{
    if (frames.empty())
        throw std::runtime_error("no frame was shown");
    const double total = std::accumulate(frames.begin(), frames.end(), 0.0);
    const auto late = std::ranges::count_if(frames, [](double frame) { return frame > kLateMs; });
    figures.AddAtLeast("fps", 1000 * frames.size() / total, kLeastFps);
    figures.AddAtMost("late_percent", 100.0 * late / frames.size(), kMostLatePercent);
    const std::vector<double> copy(frames.begin(), frames.end());
    figures.Add("p50_ms", Percentile(copy, 0.5));
    figures.Add("p95_ms", Percentile(copy, 0.95));
    figures.Add("longest_frame_ms", std::ranges::max(frames));
}

/// Opens the real window on a few cores, plays `approach` as fast as frames can be drawn, then lets the window pace
/// itself for `seconds` while `hand` plays.
void PlayPaced(const Script& approach, double seconds, const Hand& hand, Figures& figures)
{
    UseCores(kCores);
    std::optional<tools::Session> session;
    std::optional<PacedRun> run;
    const int status = Window::Run({.title = "Benchmark"}, [&] {
        if (Screen::Size() != Vec2(540, 960))
            throw std::runtime_error("The desktop is too small for a window of 540 x 960.");
        session.emplace();
        approach(*session);
        run.emplace(seconds, hand);
    });
    if (status != EXIT_SUCCESS || !run)
        throw std::runtime_error("see the log");
    AddPacedFigures(run->frames, figures);
    const auto frames = static_cast<double>(run->frames.size());
    figures.Add("main_thread_ms_a_frame", run->mainThreadMs / frames);
    // Over all threads, the rasteriser's included. Unlike the frame rate, this means something on a busy machine too.
    figures.Add("processor_ms_a_frame", run->processMs / frames);
}

/// Back and forth over the ground of the first view, a sweep every two seconds.
Vec2 FingerAt(double seconds)
{
    constexpr double kSweep = 2;
    const double phase = std::fmod(seconds, kSweep) / kSweep;
    const double across = phase < 0.5 ? phase * 2 : 2 - phase * 2;
    const double row = std::fmod(std::floor(seconds / kSweep) * 0.37, 1.0);
    return {static_cast<float>(60 + 420 * across), static_cast<float>(300 + 300 * row + 60 * across)};
}

/// A finger held on the glass of the heaviest level, digging all the while.
void PacedDigging(benchmark::State& state)
{
    MeasureApart(state, [](Figures& figures) {
        constexpr double kSeconds = 12;
        bool isDown = false;
        const Hand hand = [&](double seconds) {
            const Vec2 finger = FingerAt(seconds);
            if (!std::exchange(isDown, true))
                Input::PressFinger(0, finger);
            else
                Input::MoveFinger(0, finger);
        };
        PlayPaced(StartScreenOf(kHeaviest), kSeconds, hand, figures);
    });
}

/// The heaviest level's start screen, left alone.
void PacedStartScreen(benchmark::State& state)
{
    MeasureApart(state, [](Figures& figures) { PlayPaced(StartScreenOf(kHeaviest), 8, {}, figures); });
}

/// The richest estate, once its last building is up.
void PacedEstate(benchmark::State& state)
{
    MeasureApart(state, [](Figures& figures) {
        const Script approach = [](tools::Session& session) {
            OpenRichestEstate(session);
            BuildTheLast()(session);
        };
        PlayPaced(approach, 8, {}, figures);
    });
}

BENCHMARK_CAPTURE(WindowLevel, heaviest, kHeaviest)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(WindowBuilder)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(PacedDigging)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(PacedStartScreen)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(PacedEstate)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
