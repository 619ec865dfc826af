/*
 * Measures the time from starting the program in a new process to its first shown frame. The
 * benchmark runs this same executable with kFirstFrameFlag and waits on a pipe; ShowFirstFrame is
 * the other end, which prints a line once a frame is drawn and exits at once.
 */
#include "bench/FirstFrame.h"

#include "bench/Measuring.h"
#include "content/Install.h"
#include "platform/engine/Engine.h"
#include "platform/window/Window.h"

#include <cstdio>
#include <unistd.h>

using namespace platform;

namespace bench {
namespace {

constexpr int kLaunches = 5;
constexpr double kBudgetMs = 1000;

/// As for a new player: no saved game, and no shaders in the driver's cache.
double MillisecondsToLaunch()
{
    const TemporaryFolder home;
    setenv("XDG_DATA_HOME", home.Path().c_str(), true);
    setenv("XDG_CACHE_HOME", home.Path().c_str(), true);
    // The id is filled in here because /proc/self/exe would name the shell that popen starts.
    const std::string command = fmt::format("exec /proc/{}/exe {}", getpid(), kFirstFrameFlag);
    // Declared after the folder, so destroyed before it: pclose waits for the game to end while
    // its home still exists.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> game(nullptr, pclose);
    return MillisecondsFor([&] {
        game.reset(popen(command.c_str(), "r"));
        if (!game || std::fgetc(game.get()) == EOF)
            throw std::runtime_error("the game did not start");
    });
}

void ReportAndExit()
{
    std::puts("shown");
    // Output to a pipe is buffered and _Exit doesn't flush it, so without this the reader would
    // meet the end of the file.
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}

void WindowLaunch(benchmark::State& state)
{
    MeasureApart(state, [](Figures& figures) {
        std::vector<double> launches(kLaunches);
        std::ranges::generate(launches, MillisecondsToLaunch);
        figures.AddAtMost("first_frame_ms", Percentile(launches, 0.5), kBudgetMs);
        figures.Add("slowest_ms", std::ranges::max(launches));
    });
}

BENCHMARK(WindowLaunch)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int ShowFirstFrame()
{
    return Window::Run({.title = "Tunnelbreak", .icon = "application/icon.svg"}, [] {
        // The window has subscribed already, so it has shown its picture by then.
        Engine::OnDraw.Subscribe(&ReportAndExit);
        content::Install();
        content::Launch();
    });
}

} // namespace bench
