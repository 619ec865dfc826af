#include "tools/levels/Checks.h"

#include "tools/levels/PromiseChecks.h"
#include "tools/levels/Trial.h"

using namespace platform;

namespace tools {
namespace {

using content::Stroke;
using Path = std::filesystem::path;

constexpr float kAimError = 0.25f;
constexpr float kTimingError = 0.15f;
constexpr int kFirstPuzzle = 3;

/// One way of being inexact.
struct Slip {
    const char* name;
    Vec2 direction;
    float lateness;
    /// Played this much later in the life of a level without a beat, which shows up hazards that need one.
    float delay;
};

constexpr std::array<Slip, 4> kSlips{
    {{"left", {-1, 0}, 1, 0}, {"right", {1, 0}, -1, 0.7f}, {"high", {0, 1}, -1, 1.3f}, {"low", {0, -1}, 1, 2.1f}}};

/// Every run also fails on an error in the log or a prisoner out of bounds.
JobResult Verdict(const Trial& trial, bool passed, bool tellsTimeline)
{
    JobResult result{passed, trial.Summary()};
    if (const auto faults = trial.Faults(); !faults.empty())
        result = {false, fmt::format("{}\n{} fault(s), the first: {}", result.text, faults.size(), faults.front())};
    if (tellsTimeline)
        result.text += "\n" + trial.Timeline();
    return result;
}

JobResult CheckSolution(const Path& path, bool isVerbose)
{
    Trial trial(path);
    trial.Play(trial.File().solution.strokes);
    if (trial.IsWon())
        trial.WatchGetaway();
    return Verdict(trial, trial.IsPerfect(), isVerbose || !trial.IsPerfect());
}

JobResult CheckSlip(const Path& path, const Slip& slip, bool isVerbose)
{
    Trial trial(path);
    std::vector<Stroke> strokes = trial.File().solution.strokes;
    // Late and early take turns, since waits count from the stroke before and would otherwise add up.
    float error = slip.lateness * kTimingError;
    for (Stroke& stroke : strokes) {
        for (Vec2& point : stroke.path)
            point += slip.direction * kAimError;
        stroke.wait = std::max(stroke.wait + error, 0.0f);
        if (stroke.at > 0)
            stroke.at += error;
        error = -error;
    }
    trial.Play(strokes, trial.File().solution.beat > 0 ? 0 : slip.delay);
    return Verdict(trial, trial.IsWon(), isVerbose && !trial.IsWon());
}

JobResult CheckLeftAlone(const Path& path)
{
    constexpr float kHesitation = 6;
    Trial trial(path);
    trial.Play({}, kHesitation);
    return Verdict(trial, !trial.IsWon() && !trial.HasEarlyDeath(), trial.HasEarlyDeath());
}

JobResult CheckStraightStroke(const Path& path)
{
    constexpr float kSpeed = 12;
    Trial trial(path);
    const content::LevelFile& file = trial.File();
    Stroke stroke{.path = {{file.cellX, -0.5f}, {file.carX, 2 - file.depth}}};
    stroke.seconds = stroke.Length() / kSpeed;
    trial.Play({stroke});
    return Verdict(trial, !trial.IsPerfect(), false);
}

bool MustBeAPuzzle(const Path& path)
{
    const Path folder = std::filesystem::absolute(path).parent_path().filename();
    return folder != "bonus" && folder != "shop" && folder != "grounds" &&
           LevelNumber(path).value_or(kFirstPuzzle) >= kFirstPuzzle;
}

} // namespace

std::vector<Check> ChecksFor(const Path& path, bool isVerbose)
{
    std::vector<Check> checks{
        {"the solution must give three stars and every pickup", [=] { return CheckSolution(path, isVerbose); }}};
    for (const Slip& slip : kSlips)
        checks.push_back({fmt::format("strokes a little {} must still win", slip.name),
                          [=] { return CheckSlip(path, slip, isVerbose); }});
    checks.push_back(
        {"left alone it must not be won, nor anyone die before the first touch", [=] { return CheckLeftAlone(path); }});
    if (MustBeAPuzzle(path))
        checks.push_back(
            {"a straight stroke to the car must not give everything", [=] { return CheckStraightStroke(path); }});
    for (Check& check : PromiseChecksFor(path))
        checks.push_back(std::move(check));
    return checks;
}

} // namespace tools
