#include "bench/Measuring.h"
#include "game/level/LevelBase.h"
#include "game/shell/feedback/SoundsManager.h"
#include "platform/scene/Scenes.h"
#include "platform/sdk/analytics/ReportingSdk.h"
#include "tools/playtest/level/LevelUnderPlay.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <malloc.h>
#include <unistd.h>

using namespace platform;
using namespace bench;

namespace {

constexpr int kLevels = 200;
constexpr int kSettledAt = 20;
/// Levels differ in size, so a stretch of them is compared by its smallest.
constexpr int kStretch = 10;
constexpr double kMegabyte = 1 << 20;

double ResidentMegabytes()
{
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) / kMegabyte;
}

double HeapMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / kMegabyte;
}

/// The largest of the values it is offered, and the level that it came from.
struct Worst {
    double value = 0;
    std::string level;

    void Offer(double candidate, const std::string& from)
    {
        if (candidate > value)
            *this = {candidate, from};
    }
};

/// Times the changes of level: the frame that first shows a new one, with the frame before, which built it.
class BuildWatch : public Trackable {
public:
    Worst longest;

    explicit BuildWatch(tools::Session& session) : watch_(session, FrameWatch::Clock::Thread)
    {
        session.OnFrame.Subscribe(this, &BuildWatch::Session_OnFrame);
    }

private:
    void Session_OnFrame()
    {
        std::vector<double>& frames = watch_.frames;
        if (frames.size() > 2)
            frames.erase(frames.begin());
        game::level::LevelBase* const level = tools::FindLevel();
        if (level && level != level_)
            longest.Offer(frames.front() + frames.back(), level->Name());
        level_ = level;
    }

    FrameWatch watch_;
    Ref<game::level::LevelBase> level_ = tools::FindLevel();
};

/// From the start screen to the win; the screens between levels would only thin the slow frames out.
double Frame99OfPlay(tools::Session& session)
{
    const FrameWatch watch(session, FrameWatch::Clock::Thread);
    tools::PlayToWin(session);
    return Percentile(watch.frames, 0.99);
}

void AddGrowth(Figures& figures, const std::string& name, std::span<const double> afterEachLevel, int since,
               double budgetPercent)
{
    const auto at = [&](int level) { return std::ranges::min(afterEachLevel.subspan(level - kStretch, kStretch)); };
    for (const int level : {kSettledAt, kLevels / 2, kLevels})
        figures.Add(fmt::format("{}_at_{:03}", name, level), at(level));
    figures.AddAtMost(fmt::format("{}_percent_since_{:03}", name, since), 100 * (at(kLevels) / at(since) - 1),
                      budgetPercent);
}

void PlayCampaign(Figures& figures)
{
    tools::Session session;
    // The driver's own records of these grow without end, and are not the game's.
    sdk::ReportingSdk::OnReport.Clear();
    game::SoundsManager::OnSoundPlayed.Clear();
    session.Do("next");

    const BuildWatch builds(session);
    Worst frame99;
    std::vector<double> resident;
    std::vector<double> heap;
    std::vector<double> objects;
    for (int played = 0; played < kLevels; ++played) {
        const std::string level = tools::CurrentLevel().Name();
        frame99.Offer(Frame99OfPlay(session), level);
        session.Do("next");
        resident.push_back(ResidentMegabytes());
        heap.push_back(HeapMegabytes());
        objects.push_back(Scenes::ObjectCount());
    }

    figures.AddAtMost("frame_p99_ms", frame99.value, 2);
    figures.AddAtMost("level_build_ms", builds.longest.value, 50);
    figures.AddAtMost("most_resident_mb", std::ranges::max(resident), 150);
    AddGrowth(figures, "resident_mb", resident, kSettledAt, 10);
    // The pools keep as many effects of a kind as were ever needed at once, and some kinds first appear well after the
    // 20th level. Objects and the heap show a slow leak first, but only once the pools have met every kind of effect.
    AddGrowth(figures, "objects", objects, kLevels / 2, 5);
    AddGrowth(figures, "heap_mb", heap, kLevels / 2, 5);
    figures.Note(fmt::format("slowest frames: {}; slowest build: {}", frame99.level, builds.longest.level));
}

/// Wins level after level without drawing: the cost of frames and of building levels, and whether anything piles up.
void Campaign(benchmark::State& state)
{
    MeasureApart(state, PlayCampaign);
}

BENCHMARK(Campaign)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
