#include "bench/Measuring.h"
#include "game/builder/BuilderManager.h"
#include "game/shell/managers/IGameManager.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/storage/Files.h"
#include "platform/window/Window.h"
#include "tools/playtest/level/LevelUnderPlay.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <numeric>

using namespace platform;
using namespace bench;

namespace {

constexpr double kBudgetFps = 30;
constexpr int kFramesInASecond = 60;
constexpr int kBuildingsBeforeTheLast = 16;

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

void WindowLevel(benchmark::State& state, const char* file)
{
    MeasureApart(state, [&](Figures& figures) {
        PlayInWindow(Commands({"set level " + Files::AssetPath(file).string(), "next"}), tools::PlayToWin, figures);
    });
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
void WindowBuilder(benchmark::State& state)
{
    MeasureApart(state, [](Figures& figures) {
        const Script build =
            Commands({"wait 0.5", "tap premiumSkinButton", "wait 1", "tap rewardedBuildButton", "wait 9"});
        PlayInWindow(OpenRichestEstate, build, figures);
    });
}

// The campaign's level with the most triangles on screen.
BENCHMARK_CAPTURE(WindowLevel, heaviest, "levels/common/100.json")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(WindowBuilder)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
