/*
 * Builds the list of named jobs that a level has to pass, and holds the bodies of most of them.
 * ChecksFor plays none of these runs itself: its lambdas keep copies of the path and options, and
 * a level is loaded into a Trial only once a job is called. The runs replay the stored solution,
 * exactly or with fixed or seeded errors, or play something that must not succeed. Most end in
 * Verdict, which turns a pass into a failure when the trial has faults; the framing check judges
 * by its own list instead.
 */
#include "tools/levels/Checks.h"

#include "tools/levels/Explore.h"
#include "tools/levels/Framing.h"
#include "tools/levels/PromiseChecks.h"
#include "tools/levels/Trial.h"

#include "platform/core/Random.h"

using namespace platform;

namespace tools {
namespace {

using content::Stroke;
using Path = std::filesystem::path;

constexpr float kAimError = 0.25f;
constexpr float kTimingError = 0.15f;
// Levels numbered below this are excused from the straight stroke check.
constexpr int kFirstPuzzle = 3;

/// One way of being inexact.
struct Slip {
    // Completes the check's title, as in "strokes a little left must still win".
    const char* name;
    Vec2 direction;
    // The sign of the first stroke's timing error, 1 for late and -1 for early; it flips with each
    // stroke after that.
    float lateness;
    /// Played this much later in the life of a level without a beat, which shows up hazards that need one.
    float delay;
};

constexpr std::array<Slip, 4> kSlips{
    {{"left", {-1, 0}, 1, 0}, {"right", {1, 0}, -1, 0.7f}, {"high", {0, 1}, -1, 1.3f}, {"low", {0, -1}, 1, 2.1f}}};

/// A player's strokes on the glass: each is aimed a little off and begins a little late.
constexpr float kSloppyAim = 0.3f;
// The latest that a stroke begins; unlike a Slip, a sloppy stroke is never early.
constexpr float kSloppyLateness = 0.15f;
constexpr int kSloppyTries = 10;
// With 9 wins needed of 10 tries one loss is allowed, so the second loss ends the check, as does
// the ninth win.
constexpr int kSloppyWinsNeeded = 9;

/// Every run also fails on an error in the log or a prisoner out of bounds.
JobResult Verdict(const Trial& trial, bool passed, bool tellsTimeline)
{
    JobResult result{passed, trial.Summary()};
    // Faults override whatever the caller found, but the summary stays in front so that the
    // outcome can still be read.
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
        // An early stroke cannot wait less than nothing: a wait of 0.1 with an error of -0.15
        // becomes 0.
        stroke.wait = std::max(stroke.wait + error, 0.0f);
        if (stroke.at > 0)
            stroke.at += error;
        error = -error;
    }
    // With a beat the strokes start without the extra delay.
    trial.Play(strokes, trial.File().solution.beat > 0 ? 0 : slip.delay);
    return Verdict(trial, trial.IsWon(), isVerbose && !trial.IsWon());
}

// What the start screen hides is read before any stroke is played, and the watch is set up before
// Play so that it covers the whole run.
JobResult CheckFraming(const Path& path, const ScreenShape& shape)
{
    Trial trial(path, {.screen = shape.size, .isInCampaign = true});
    const std::vector<std::string> hidden = HiddenByStartScreen(trial.GetSession());
    const FramingWatch watch(trial);
    trial.Play(trial.File().solution.strokes);
    if (trial.IsWon())
        trial.WatchGetaway();
    // Whether it was won is the business of the other checks.
    std::vector<std::string> faults;
    if (!hidden.empty())
        faults.push_back(fmt::format("before the first touch {}", fmt::join(hidden, "; ")));
    if (watch.Fault())
        faults.push_back(*watch.Fault());
    return {faults.empty(), faults.empty() ? trial.Summary() : fmt::format("{}", fmt::join(faults, "\n"))};
}

JobResult CheckLeftAlone(const Path& path)
{
    constexpr float kHesitation = 6;
    Trial trial(path);
    trial.Play({}, kHesitation);
    return Verdict(trial, !trial.IsWon() && !trial.HasEarlyDeath(), trial.HasEarlyDeath());
}

// The stroke runs from just under the ground at the cell to 2 above the level's bottom at the car.
// With cellX 1, carX 10 and depth 14.5 it goes from (1, -0.5) to (10, -12.5), which is 15 long and
// takes 1.25 seconds. Winning this way is allowed, as long as the win is not perfect.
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

/// The sloppy strokes are a job's own, and only the seed chooses them.
std::vector<Stroke> Sloppy(std::vector<Stroke> strokes, std::uint64_t seed)
{
    RandomGenerator random(seed);
    for (Stroke& stroke : strokes) {
        // One offset for the whole stroke, up to 0.3 long in any direction, so its shape is kept.
        const Vec2 offset = random.InsideUnitCircle() * kSloppyAim;
        for (Vec2& point : stroke.path)
            point += offset;
        const float lateness = random.Range(0.0f, kSloppyLateness);
        // Waits count from the stroke before, so these delays add up over the solution.
        stroke.wait += lateness;
        if (stroke.at > 0)
            stroke.at += lateness;
    }
    return strokes;
}

} // namespace

SloppyTry PlaySloppily(const Path& path, int attempt)
{
    constexpr float kLongestDelay = 2.1f;
    Trial trial(path, {.aim = LevelPlayer::Aim::Glass});
    const std::uint64_t seed = 0x5107'0000u + static_cast<std::uint64_t>(attempt);
    // The delay comes from a generator of its own, seeded with the inverted bits, so drawing it
    // leaves the strokes' random sequence as it was.
    const float delay = trial.File().solution.beat > 0 ? 0 : RandomGenerator(~seed).Range(0.0f, kLongestDelay);
    trial.Play(Sloppy(trial.File().solution.strokes, seed), delay);
    return {trial.IsWonByAll(), trial.Summary(), trial.Drifts(), !trial.Faults().empty()};
}

namespace {

JobResult CheckSloppyOnGlass(const Path& path)
{
    int wins = 0;
    std::vector<std::string> losses;
    // Decided as soon as the count is sure either way.
    for (int attempt = 0;
         attempt < kSloppyTries && wins < kSloppyWinsNeeded && std::ssize(losses) <= kSloppyTries - kSloppyWinsNeeded;
         ++attempt) {
        // Each in a process of its own, as the game runs once to a process.
        const JobResult result = RunJobs({[=] {
                                             const SloppyTry sloppy = PlaySloppily(path, attempt);
                                             // A try with faults counts as a loss even if everyone
                                             // got away.
                                             return JobResult{sloppy.isWonByAll && !sloppy.hasFaults, sloppy.summary};
                                         }},
                                         1)
                                     .front();
        if (result.passed)
            ++wins;
        else
            losses.push_back(fmt::format("try {}: {}", attempt + 1, result.text));
    }
    // The losses are listed even when the check passes, so a single lost try still shows.
    return {wins >= kSloppyWinsNeeded, fmt::format("{}", fmt::join(losses, "\n"))};
}

bool MustBeAPuzzle(const Path& path)
{
    // Made absolute first, since a bare file name has no parent folder to compare.
    const Path folder = std::filesystem::absolute(path).parent_path().filename();
    // A level without a number takes the fallback of 3 and so counts as a puzzle, while levels 1
    // and 2 do not.
    return folder != "bonus" && folder != "shop" && folder != "grounds" &&
           LevelNumber(path).value_or(kFirstPuzzle) >= kFirstPuzzle;
}

} // namespace

std::vector<Check> ChecksFor(const Path& path, CheckOptions options)
{
    const bool isVerbose = options.isVerbose;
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
    checks.push_back({fmt::format("sloppy strokes on the glass must win with everyone in {} of {} tries",
                                  kSloppyWinsNeeded, kSloppyTries),
                      [=] { return CheckSloppyOnGlass(path); }});
    for (const ScreenShape& shape : kScreenShapes)
        checks.push_back(
            {fmt::format("at {} nothing that matters may lie under the start screen's buttons or words, nor the road "
                         "and the car under the banner and the top buttons",
                         shape.name),
             [=] { return CheckFraming(path, shape); }});
    if (const int routes = options.exploreRoutes; routes > 0)
        checks.push_back({fmt::format("{} routes of a player who has not seen the solution must stall nowhere", routes),
                          [=] { return CheckExplored(path, routes); }});
    return checks;
}

} // namespace tools
