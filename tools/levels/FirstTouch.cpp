/*
 * Replays the first stroke of a level's solution at a series of depths under the surface and sees
 * where the prisoners' feet end up. Levels whose first stroke does not start at the cell are
 * passed over; each other one yields one job per depth, which shifts the stroke, plays it and
 * returns the ending and the feet as text. The jobs' results are then read back by position,
 * tallied and printed, and they decide the verdict.
 */
#include "tools/levels/FirstTouch.h"

#include "content/level/Prisons.h"
#include "game/level/LevelBase.h"
#include "game/level/characters/BaseCharacter.h"
#include "game/level/dressing/Prison.h"
#include "game/level/objects/obstacles/GroundDestroyedBase.h"
#include "platform/render/Graphics.h"
#include "platform/scene/SceneObject.h"
#include "tools/levels/Trial.h"
#include "tools/playtest/level/LevelUnderPlay.h"

#include <fmt/format.h>

#include <sstream>

using namespace game;

namespace tools {
namespace {

namespace fs = std::filesystem;

/// From the surface down to 2 under it, a tenth of a unit apart.
constexpr int kDepths = 21;
constexpr float kDepthStep = 0.1f;
/// A tunnel's floor lies 1.6 under the stroke; feet higher than this once the floor has given way stand on what is
/// left of the surface at the tunnel's mouth, or wedged in it.
constexpr float kUnderSurface = -1.2f;

// The values travel as numbers in a job's text and index both `kEndingNames` and the tally, so the
// order here must match the names.
enum class Ending { InCell, InTunnel, OverMouth };
constexpr std::array kEndingNames{"in the cell", "in the tunnel", "over the mouth"};

bool BeginsAtCell(const content::LevelFile& file)
{
    if (file.category != level::LevelCategoryType::Common || file.solution.strokes.empty())
        return false;
    const content::Stroke& first = file.solution.strokes.front();
    const Vec2 start = first.path.front();
    return !first.after && first.path.size() > 1 && start.x > file.cellX - content::cell::kWidth + 1.3f &&
           start.x < file.cellX + 1.3f && start.y < 0.5f && start.y > -2.5f;
}

// Null when the level has no prison or the prison no such floor.
level::GroundDestroyedBase* CellFloor(level::LevelBase& level)
{
    const level::Prison* prison = level.GetObject().GetInChildren<level::Prison>();
    return prison ? prison->GetObject().GetInChildren<level::GroundDestroyedBase>() : nullptr;
}

JobResult PlayFirstTouch(const fs::path& path, float depth, const fs::path& frames)
{
    Trial trial(path, {.aim = LevelPlayer::Aim::Glass});
    content::Stroke stroke = trial.File().solution.strokes.front();
    // Moves the whole stroke up or down, keeping its shape: one that starts at y -0.4, tried at
    // depth 0.3, shifts by +0.1 and starts at -0.3.
    const Vec2 shift(0, -depth - stroke.path.front().y);
    for (Vec2& point : stroke.path)
        point += shift;
    // Looked up before the stroke is played, since the digging may destroy it.
    Ref<level::GroundDestroyedBase> floor = CellFloor(CurrentLevel());
    trial.Begin();
    trial.Continue({stroke});

    const bool isFloorWhole = floor && !floor->IsKilled();
    const Trial::Prisoner& prisoner = trial.Prisoners().front();
    const Vec2 feet = prisoner.trail.back();
    // The floor decides first, whatever the height of the feet. Once it has given way, feet at
    // -1.6 are in the tunnel and feet at -0.3 over the mouth.
    const Ending ending = isFloorWhole ? Ending::InCell : feet.y < kUnderSurface ? Ending::InTunnel : Ending::OverMouth;
    if (!frames.empty()) {
        fs::create_directories(frames);
        Graphics::TakeScreenshot().image.Save(
            frames / fmt::format("{}_{}_{:03.0f}_{}.png", fs::absolute(path).parent_path().filename().string(),
                                 path.stem().string(), depth * 100, static_cast<int>(ending)));
    }
    // Passed means only that the trial was played; `MeasureFirstTouches` judges the ending.
    return {true, fmt::format("{} {} {}", static_cast<int>(ending), feet.x, feet.y)};
}

} // namespace

bool MeasureFirstTouches(const std::vector<fs::path>& levels, const fs::path& frames, int parallel)
{
    std::vector<fs::path> measured;
    std::vector<Job> jobs;
    for (const fs::path& level : levels) {
        if (!BeginsAtCell(content::LevelFile::Load(fs::absolute(level))))
            continue;
        measured.push_back(level);
        for (int step = 0; step < kDepths; ++step)
            jobs.push_back([level, depth = step * kDepthStep, frames] { return PlayFirstTouch(level, depth, frames); });
    }
    const std::vector<JobResult> results = RunJobs(jobs, parallel);

    std::array<int, kEndingNames.size()> tally{};
    int failed = 0;
    for (size_t level = 0; level < measured.size(); ++level) {
        std::string line;
        for (int step = 0; step < kDepths; ++step) {
            // Jobs were queued level by level, `kDepths` to each, so level 2 at step 5 is result 2
            // * 21 + 5 = 47.
            const JobResult& result = results[level * kDepths + step];
            std::istringstream words(result.text);
            int ending = 0;
            Vec2 feet;
            if (!result.passed || !(words >> ending >> feet.x >> feet.y)) {
                ++failed;
                line += fmt::format("  {:.1f}: failed to play ({})", step * kDepthStep, result.text);
                continue;
            }
            ++tally.at(ending);
            if (static_cast<Ending>(ending) == Ending::OverMouth)
                line += fmt::format("  {:.1f}: over the mouth at ({:.2f}, {:.2f})", step * kDepthStep, feet.x, feet.y);
        }
        fmt::print("{}{}\n", measured[level].string(), line.empty() ? "  ok" : line);
    }
    fmt::print("{} first strokes in {} levels, begun from the surface to {:.1f} under it: {} {}, {} {}, {} {}{}\n",
               measured.size() * kDepths, measured.size(), (kDepths - 1) * kDepthStep, tally[0], kEndingNames[0],
               tally[1], kEndingNames[1], tally[2], kEndingNames[2],
               failed ? fmt::format(", {} failed to play", failed) : "");
    // Prisoners still in the cell do not fail the check, though the summary counts them.
    return tally[static_cast<int>(Ending::OverMouth)] == 0 && failed == 0;
}

} // namespace tools
