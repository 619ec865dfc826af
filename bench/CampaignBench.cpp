#include "bench/Measuring.h"
#include "game/level/LevelBase.h"
#include "platform/scene/Scenes.h"
#include "tools/playtest/level/LevelUnderPlay.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <fstream>
#include <unistd.h>

using namespace platform;
using namespace bench;

namespace {

constexpr int kLevels = 200;
constexpr int kSettledAt = 20;

double ResidentMegabytes()
{
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) / (1 << 20);
}

/// Times every frame in the main thread's own processor time, which other programs hardly disturb.
class FrameWatch : public Trackable {
public:
    std::vector<double> frames;
    /// Of the frames in which a level was built or initialised.
    double longestBuild = 0;

    explicit FrameWatch(tools::Session& session) { session.OnFrame.Subscribe(this, &FrameWatch::Session_OnFrame); }

private:
    static double Now()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    }

    void Session_OnFrame()
    {
        frames.push_back(Now() - last_);
        game::level::LevelBase* const level = tools::FindLevel();
        if (level && level != level_ && frames.size() > 1)
            longestBuild = std::max(longestBuild, frames.back() + frames.end()[-2]);
        level_ = level;
        last_ = Now();
    }

    double last_ = Now();
    Ref<game::level::LevelBase> level_ = tools::FindLevel();
};

/// Wins level after level without drawing: the cost of frames and of building levels, and whether anything piles up.
void Campaign(benchmark::State& state)
{
    tools::Session& session = Game();
    FrameWatch watch(session);
    double heaviest = 0;
    double mostMemory = 0;
    for (auto _ : state) {
        for (int level = 1; level <= kLevels; ++level) {
            const std::string name = session.Do("state")["level"];
            watch.frames.clear();
            session.Do("win");
            if (const double slow = Percentile(watch.frames, 0.99); slow > heaviest) {
                heaviest = slow;
                state.SetLabel("heaviest: " + name);
            }
            mostMemory = std::max(mostMemory, ResidentMegabytes());
            if (level == kSettledAt || level == kLevels / 2 || level == kLevels) {
                state.counters[fmt::format("mb_at_{}", level)] = ResidentMegabytes();
                state.counters[fmt::format("objects_at_{}", level)] = Scenes::ObjectCount();
            }
        }
    }
    Report(state, "frame_p99_ms", heaviest, 2);
    Report(state, "level_build_ms", watch.longestBuild, 50);
    Report(state, "most_mb", mostMemory, 150);
}

BENCHMARK(Campaign)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
