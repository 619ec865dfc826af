/*
 * Runs level files through the real game from the command line, one subcommand a run. `main`
 * parses into a single `Options`, expands folders into a list of levels and calls the function for
 * the subcommand. The functions here push jobs, give them to `RunJobs` and read the results by
 * position, so the order of pushing is what ties a result to its level. A job hands back only a
 * pass flag and a text, so drifts and routes travel as text and are parsed again, and pictures
 * travel as files. A function that returns false, or an exception, makes the exit code 1.
 */
#include "platform/storage/TemporaryFolder.h"
#include "tools/levels/Checks.h"
#include "tools/levels/Explore.h"
#include "tools/levels/FirstTouch.h"
#include "tools/levels/Pictures.h"
#include "tools/levels/Trial.h"

#include <fmt/ranges.h>

#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>
#include <thread>

using namespace tools;

namespace {

namespace fs = std::filesystem;

// Shared by all the subcommands; each registers only the options that it reads, and the others
// keep these defaults.
struct Options {
    std::vector<fs::path> levels;
    // A folder, except for `sheet`, where it is the picture file itself. Empty means no pictures
    // for `start`; `main` fills in a folder for `explore`.
    fs::path output;
    std::vector<float> seconds;
    ScreenSize screen;
    // `hardware_concurrency` may return 0 when it cannot tell, so at least one game is run at
    // once.
    int parallel = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    int columns = 8;
    bool isVerbose = false;
    /// Routes a level for `explore`, and for `check` and `draw` when they explore as well.
    int routes = 0;
    /// Plays only this route of each level.
    std::optional<int> route;
    /// The first of the routes' seeds, so that other players than the usual ones can be drawn.
    int firstSeed = 0;
};

/// A folder stands for the level files in it.
std::vector<fs::path> LevelFiles(const std::vector<fs::path>& paths)
{
    std::vector<fs::path> files;
    for (const fs::path& path : paths) {
        // A file named outright is taken whatever its extension; only the files found in folders
        // are filtered by it.
        if (!fs::is_directory(path)) {
            files.push_back(path);
            continue;
        }
        // Directory iteration has no set order, so this folder's part is sorted, while the
        // arguments keep the order in which they were given: `b.json dir` gives b.json,
        // dir/1.json, dir/2.json.
        const size_t first = files.size();
        for (const auto& entry : fs::recursive_directory_iterator(path))
            if (entry.path().extension() == ".json")
                files.push_back(entry.path());
        std::sort(files.begin() + first, files.end());
    }
    return files;
}

// Sets every line but the first six spaces in, so that a text of several lines stays under the
// line it is printed on. The search goes on behind each newline found, so none is handled twice.
std::string Indented(std::string text)
{
    for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1))
        text.insert(at + 1, "      ");
    return text;
}

/// Of values in rising order: 0.5 is the median.
float Percentile(const std::vector<float>& sorted, float share)
{
    // Also keeps `size() - 1` below from wrapping round.
    if (sorted.empty())
        return 0;
    // Mixes the two neighbours of a fractional position. For 1, 2, 3, 4 and a share of 0.9, `at`
    // is 2.7 and `below` is 2, which gives 3.7.
    const float at = share * static_cast<float>(sorted.size() - 1);
    const size_t below = static_cast<size_t>(at);
    // At a share of 1 there is no value above, so the last one is returned as it is.
    return below + 1 < sorted.size() ? glm::mix(sorted[below], sorted[below + 1], at - below) : sorted[below];
}

/// The other checks mean little until the solution itself works, so they run only for levels where it does.
bool CheckLevels(const Options& options)
{
    // The first check of each level must be the one that plays its solution, and each list must
    // hold at least that one, since `front` is taken from it.
    std::vector<std::vector<Check>> checks;
    std::vector<Job> jobs;
    for (const fs::path& level : options.levels)
        jobs.push_back(
            checks.emplace_back(ChecksFor(level, {.isVerbose = options.isVerbose, .exploreRoutes = options.routes}))
                .front()
                .job);
    // One job a level, so result and level share an index.
    const std::vector<JobResult> solutions = RunJobs(jobs, options.parallel);

    jobs.clear();
    for (size_t level = 0; level < checks.size(); ++level) {
        // Cuts the list to the solution's check, which keeps the others out of the second round
        // and out of the report below.
        if (!solutions[level].passed)
            checks[level].resize(1);
        for (size_t check = 1; check < checks[level].size(); ++check)
            jobs.push_back(checks[level][check].job);
    }
    const std::vector<JobResult> others = RunJobs(jobs, options.parallel);

    size_t failedCount = 0;
    // Steps through the second round's results. It moves on in the condition below for each check
    // after the first, passed or not, so this loop must visit levels and checks in just the order
    // in which they were pushed. If level 0 fails its solution, the first of `others` belongs to
    // level 1.
    auto other = others.begin();
    for (size_t level = 0; level < checks.size(); ++level) {
        std::string failures;
        for (size_t check = 0; check < checks[level].size(); ++check)
            if (const JobResult& result = check == 0 ? solutions[level] : *other++; !result.passed)
                failures += fmt::format("    {}: {}\n", checks[level][check].name, Indented(result.text));
        failedCount += !failures.empty();
        // The text of a solution that failed is already among the failures, so it is printed here
        // only when it passed.
        fmt::print("{} {}  {}\n{}", failures.empty() ? "ok  " : "FAIL", options.levels[level].string(),
                   solutions[level].passed ? Indented(solutions[level].text) : "", failures);
    }
    fmt::print("{} of {} levels pass\n", checks.size() - failedCount, checks.size());
    return failedCount == 0;
}

/// How far the ground moves under a finger held on the glass, and how often sloppy strokes still win with everyone.
bool MeasureLevels(const Options& options)
{
    // Each level takes `kTries + 1` jobs in a row: the exact solution, then the sloppy tries.
    // Level 2 has its exact result at 22 and its tries at 23 to 32.
    constexpr int kTries = 10;
    std::vector<Job> jobs;
    for (const fs::path& level : options.levels) {
        // A process can hold only one `Trial`, so it is made inside the job and its drifts come
        // back as text, parted by spaces.
        jobs.push_back([level] {
            Trial trial(level, {.aim = LevelPlayer::Aim::Glass});
            trial.Play(trial.File().solution.strokes);
            return JobResult{trial.IsWonByAll(), fmt::format("{}", fmt::join(trial.Drifts(), " "))};
        });
        for (int attempt = 0; attempt < kTries; ++attempt)
            jobs.push_back([level, attempt] {
                // A try that wins with everyone still counts as lost if it has faults.
                const SloppyTry result = PlaySloppily(level, attempt);
                return JobResult{result.isWonByAll && !result.hasFaults, result.summary};
            });
    }
    const std::vector<JobResult> results = RunJobs(jobs, options.parallel);

    std::vector<float> drifts;
    int wins = 0;
    for (size_t level = 0; level < options.levels.size(); ++level) {
        const JobResult& exact = results[level * (kTries + 1)];
        std::vector<float> levelDrifts;
        // Reads the drifts back up to the end or the first word that is not a number.
        std::istringstream words(exact.text);
        for (float drift = 0; words >> drift;)
            levelDrifts.push_back(drift);
        int levelWins = 0;
        for (int attempt = 0; attempt < kTries; ++attempt)
            levelWins += results[level * (kTries + 1) + 1 + attempt].passed;
        wins += levelWins;
        drifts.insert(drifts.end(), levelDrifts.begin(), levelDrifts.end());
        fmt::print("{}  on the glass {}; drift {:.2f}; sloppy wins {}/{}\n", options.levels[level].string(),
                   exact.passed ? "won by all" : "NOT won by all", fmt::join(levelDrifts, " "), levelWins, kTries);
    }
    // Both `Percentile` and `back` as the worst value rely on rising order.
    std::ranges::sort(drifts);
    fmt::print("{} strokes: the ground moves under a held finger by {:.2f} at the median, {:.2f} at the 90th "
               "percentile and {:.2f} at worst\n",
               drifts.size(), Percentile(drifts, 0.5f), Percentile(drifts, 0.9f), drifts.empty() ? 0 : drifts.back());
    // The lower bound of 1 avoids a division by zero when the folders held no level files.
    fmt::print("sloppy strokes on the glass win with everyone in {} of {} tries ({:.1f}%)\n", wins,
               options.levels.size() * kTries, 100.0 * wins / std::max<size_t>(options.levels.size() * kTries, 1));
    // Measuring has no pass mark: the exit code stays 0 even where the solution is not won on the
    // glass.
    return true;
}

/// Every level's routes, in the order of `options.levels`.
std::vector<std::vector<Route>> Explore(const Options& options, const fs::path& frames)
{
    std::vector<Job> jobs;
    // The level that each job belongs to. With two levels and three seeds it holds 0, 0, 0, 1, 1,
    // 1.
    std::vector<size_t> levelOf;
    std::vector<int> seeds;
    // Consecutive seeds: 3 routes from a first seed of 20 play 20, 21 and 22.
    for (int route = 0; route < options.routes; ++route)
        seeds.push_back(options.firstSeed + route);
    // A single route replaces the whole list, whatever the number of routes and the first seed.
    // Its number is itself a seed.
    if (options.route)
        seeds = {*options.route};
    for (size_t level = 0; level < options.levels.size(); ++level)
        for (const int seed : seeds) {
            // The route must survive `ToText` and `FromText` unchanged in all that the reports and
            // drawings use, because text is all that a job returns.
            jobs.push_back([path = options.levels[level], seed, frames] {
                return JobResult{true, ExploreRoute(path, seed, {.frames = frames}).ToText()};
            });
            levelOf.push_back(level);
        }
    const std::vector<JobResult> results = RunJobs(jobs, options.parallel);
    std::vector<std::vector<Route>> routes(options.levels.size());
    for (size_t job = 0; job < results.size(); ++job) {
        // Passed means here that the route was played, not that it was won. One that failed is
        // told and left out, so a level's list can be shorter than the list of seeds.
        if (results[job].passed) {
            routes[levelOf[job]].push_back(Route::FromText(results[job].text));
        } else {
            fmt::print("{}  a route failed to play: {}\n", options.levels[levelOf[job]].string(),
                       Indented(results[job].text));
        }
    }
    return routes;
}

/// How the routes that found a way ended, counted by `Route::End`.
std::string EndsText(const std::array<int, 4>& ends)
{
    // The positions follow the numeric values of `Route::End`, so a change to the order of that
    // enum has to be made here too.
    return fmt::format("{} won by everyone, {} won without everyone, {} lost, {} stuck short of the car", ends[0],
                       ends[1], ends[2], ends[3]);
}

/// Plays each level as players who have not seen its solution, and tells where their prisoners stall.
bool ExploreLevels(const Options& options)
{
    // Wall-clock time for the whole run. It differs from `routeSeconds`, which adds up the routes'
    // own times although they ran side by side.
    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::vector<Route>> explored = Explore(options, options.output);
    const float seconds = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();

    size_t stalls = 0;
    size_t legs = 0;
    size_t routes = 0;
    int inAir = 0;
    std::array<int, 4> ends{};
    size_t played = 0;
    float routeSeconds = 0;
    std::vector<float> drifts;
    // Levels where at least one route was played and none found a way.
    std::vector<std::string> noWay;
    for (size_t level = 0; level < explored.size(); ++level) {
        const std::string name = options.levels[level].string();
        size_t levelStalls = 0;
        size_t levelLegs = 0;
        int ways = 0;
        std::array<int, 4> levelEnds{};
        std::vector<std::string> stuck;
        std::vector<float> levelDrifts;
        for (const Route& route : explored[level]) {
            for (const Stall& stall : route.stalls)
                fmt::print("{}  {}\n", name, StallText(route, stall));
            if (route.inAir > 0)
                fmt::print("{}  route {}: {} prisoner(s) left in the air\n", name, route.seed, route.inAir);
            if (options.isVerbose)
                fmt::print("{}  route {}: {} legs ({}), {}; {:.1f} s\n", name, route.seed, route.legs.size(),
                           fmt::join(route.aims, ", "), route.summary, route.seconds);
            ways += route.foundWay;
            if (route.foundWay) {
                // Only routes that found a way are counted, so the four ends add up to `ways`.
                // `at` throws if the enum gains a value, rather than writing past the array.
                ++levelEnds.at(static_cast<size_t>(route.end));
                if (route.end == Route::End::Stuck)
                    stuck.push_back(fmt::format("route {} {}", route.seed, route.stuckBecause));
            }
            levelStalls += route.stalls.size();
            levelLegs += route.legs.size();
            inAir += route.inAir;
            routeSeconds += route.seconds;
            drifts.insert(drifts.end(), route.drifts.begin(), route.drifts.end());
            levelDrifts.insert(levelDrifts.end(), route.drifts.begin(), route.drifts.end());
        }
        // Sorted for each level on its own; the drifts of all the levels are gathered unsorted and
        // sorted once after the loop.
        std::ranges::sort(levelDrifts);
        routes += explored[level].size();
        if (ways == 0 && !explored[level].empty())
            noWay.push_back(name);
        // Counts the levels where some route found a way, not the routes.
        played += ways > 0;
        for (size_t end = 0; end < ends.size(); ++end)
            ends[end] += levelEnds[end];
        fmt::print("{}  {}\n", name,
                   ways == 0
                       ? "no way found"
                       : fmt::format("{} stall(s) in {} legs; {} of {} routes found a way: {}; "
                                     "ground moved under the finger {:.2f} at the 90th percentile, {:.2f} "
                                     "at worst{}{}",
                                     levelStalls, levelLegs, ways, explored[level].size(), EndsText(levelEnds),
                                     Percentile(levelDrifts, 0.9f), levelDrifts.empty() ? 0.0f : levelDrifts.back(),
                                     stuck.empty() ? "" : "; stuck: ", fmt::join(stuck, "; ")));
        stalls += levelStalls;
        legs += levelLegs;
    }
    std::ranges::sort(drifts);
    fmt::print("{} legs: the ground moves under a held finger by {:.2f} at the median and {:.2f} at the 90th "
               "percentile\n",
               drifts.size(), Percentile(drifts, 0.5f), Percentile(drifts, 0.9f));
    fmt::print("{} prisoner(s) left in the air\n", inAir);
    fmt::print("no way found in {} level(s){}{}\n", noWay.size(), noWay.empty() ? "" : ": ", fmt::join(noWay, " "));
    // The lower bounds of 1 guard against no routes and no levels. 100 routes of 6 s each give 6.0
    // s a route, though the run may have taken far less than 600 s with several games at once.
    fmt::print("{:.0f} s in all; {:.1f} s of one process a route, {:.1f} s a level\n", seconds,
               routeSeconds / std::max<size_t>(routes, 1), routeSeconds / std::max<size_t>(explored.size(), 1));
    // The sum of the four ends is the number of routes that found a way, over all levels.
    fmt::print("{} routes found a way in {} of {} levels: {}\n", ends[0] + ends[1] + ends[2] + ends[3], played,
               explored.size(), EndsText(ends));
    // A rate, so that runs with different numbers of routes can be compared: 3 stalls in 600 legs
    // print as 0.50.
    fmt::print("{} stalls in {} legs over {} levels ({:.2f} in 100 legs)\n", stalls, legs, explored.size(),
               100.0 * static_cast<double>(stalls) / static_cast<double>(std::max<size_t>(legs, 1)));
    // Only stalls and prisoners left in the air decide the result. Routes that were lost, got
    // stuck or found no way are told but do not fail the run.
    return stalls == 0 && inAir == 0;
}

/// What the start screen hides of each level at both shapes of screen, and a picture of it at both in `output`.
bool ShowStartScreens(const Options& options)
{
    // Holds the single pictures between the jobs that draw them and the loop below that loads
    // them, so it has to stay in scope until then. The names use the level's index, which keeps
    // levels with equal file names apart.
    const platform::TemporaryFolder folder;
    std::vector<Job> jobs;
    // The shape varies fastest, so a result stands at `level * 2 + shape`: level 3 at the second
    // shape is number 7.
    for (size_t level = 0; level < options.levels.size(); ++level)
        for (size_t shape = 0; shape < kScreenShapes.size(); ++shape)
            jobs.push_back([path = options.levels[level], size = kScreenShapes[shape].size,
                            picture = folder.Path() / fmt::format("{}_{}.png", level, shape)] {
                return DrawStartScreen(path, picture, size);
            });
    const std::vector<JobResult> results = RunJobs(jobs, options.parallel);

    if (!options.output.empty())
        fs::create_directories(options.output);
    std::array<int, kScreenShapes.size()> hidden{};
    int levels = 0;
    for (size_t level = 0; level < options.levels.size(); ++level) {
        const fs::path& path = options.levels[level];
        std::vector<platform::Image> pair;
        bool isClear = true;
        for (size_t shape = 0; shape < kScreenShapes.size(); ++shape) {
            const JobResult& result = results[level * kScreenShapes.size() + shape];
            const fs::path picture = folder.Path() / fmt::format("{}_{}.png", level, shape);
            // A job can end without a picture, so the pair may hold one picture or none.
            if (fs::exists(picture))
                pair.push_back(platform::Image::Load(picture));
            if (result.passed)
                continue;
            isClear = false;
            const std::string text = Indented(result.text);
            // Each hidden thing has its own line and the last has no newline after it, hence the
            // 1: two newlines mean three things.
            hidden[shape] += static_cast<int>(std::ranges::count(result.text, '\n') + 1);
            fmt::print("{}  at {}: {}\n", path.string(), kScreenShapes[shape].name, text);
        }
        // A level counts once, even when both shapes hide something.
        levels += !isClear;
        // As many columns as pictures puts them side by side in one row. Levels that hide nothing
        // get their picture too.
        if (!options.output.empty() && !pair.empty())
            Tile(pair, static_cast<int>(pair.size()))
                .Save(options.output / fmt::format("{}_{}.png", fs::absolute(path).parent_path().filename().string(),
                                                   path.stem().string()));
    }
    fmt::print("the start screen hides {} thing(s) at {} and {} at {}, in {} of {} levels\n", hidden[0],
               kScreenShapes[0].name, hidden[1], kScreenShapes[1].name, levels, options.levels.size());
    return levels == 0;
}

using Painter = std::function<JobResult(const fs::path& level, const fs::path& picture)>;

/// Returns the pictures that were made: common/012.json gives common_012.png in `folder`.
std::vector<fs::path> DrawEach(const Options& options, const fs::path& folder, const Painter& paint)
{
    fs::create_directories(folder);
    std::vector<fs::path> pictures;
    std::vector<Job> jobs;
    for (const fs::path& level : options.levels) {
        // The folder's name keeps levels with the same number in different folders apart.
        // `absolute` supplies it even for a bare `012.json`, whose own parent path is empty.
        const std::string name =
            fmt::format("{}_{}.png", fs::absolute(level).parent_path().filename().string(), level.stem().string());
        // `paint` is captured by reference and must live until `RunJobs` returns. `picture` is a
        // copy of the new element, so it stays valid when `pictures` grows and moves its elements.
        jobs.push_back(
            [&paint, level, picture = pictures.emplace_back(folder / name)] { return paint(level, picture); });
    }

    const std::vector<JobResult> results = RunJobs(jobs, options.parallel);
    std::vector<fs::path> made;
    for (size_t i = 0; i < results.size(); ++i) {
        fmt::print("{}: {}\n", options.levels[i].string(), results[i].text);
        // Leaves out the levels that failed, so callers can tell success by comparing the number
        // of pictures with the number of levels.
        if (results[i].passed)
            made.push_back(pictures[i]);
    }
    return made;
}

// Succeeds only when every level got its picture.
bool DrawPictures(const Options& options, const Painter& paint)
{
    return DrawEach(options, options.output, paint).size() == options.levels.size();
}

// The single pictures need to last only until they are loaded. A level that could not be drawn
// leaves no gap, as the later ones move up; the sheet is still saved, but the result is false.
bool DrawSheet(const Options& options)
{
    const platform::TemporaryFolder folder;
    std::vector<platform::Image> images;
    for (const fs::path& picture : DrawEach(options, folder.Path(), &DrawThumbnail))
        images.push_back(platform::Image::Load(picture));
    Tile(images, options.columns).Save(options.output);
    return images.size() == options.levels.size();
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App app("Checks and draws level files by playing them in the real game. See docs/levels.md.");
    // Exactly one, so the commands can share the fields of `options` without one overwriting
    // another's.
    app.require_subcommand(1);
    // Adds what all the commands have in common. Parsing writes straight into `options`, which
    // therefore has to outlive `app`'s parsing.
    const auto addCommand = [&](const char* name, const char* description) {
        CLI::App* command = app.add_subcommand(name, description);
        command->add_option("levels", options.levels, "Level files, or folders of them")
            ->required()
            ->check(CLI::ExistingPath);
        command->add_option("-j,--jobs", options.parallel, "Games to run at once")->check(CLI::PositiveNumber);
        return command;
    };

    CLI::App* check = addCommand("check", "Runs the level checks");
    check->add_flag("-v,--verbose", options.isVerbose, "Also tell the timeline of a solution that works");
    check->add_option("--explore", options.routes, "Also the ninth check, with this many routes")
        ->check(CLI::PositiveNumber);
    CLI::App* explore = addCommand("explore", "Plays each level as players who have not seen its solution");
    explore->add_option("-n,--routes", options.routes, "Routes a level")->check(CLI::PositiveNumber);
    explore->add_flag("-v,--verbose", options.isVerbose, "Also tell how each route ended");
    explore->add_option("--route", options.route, "Plays only this route of each level, to see it again");
    explore->add_option("--seed", options.firstSeed, "The seed of the first route; the others follow it")
        ->capture_default_str();
    explore->add_option("-o,--output", options.output, "The folder for a picture of each stall")->capture_default_str();
    CLI::App* measure = addCommand("measure", "Measures how the solutions fare when drawn on the glass");
    CLI::App* draw = addCommand("draw", "Draws each level with its solution and the prisoners' paths");
    draw->add_option("-o,--output", options.output, "The folder for the pictures")->required();
    draw->add_option("--explore", options.routes,
                     "Also draws this many routes of a player who has not seen the "
                     "solution, and where they stall")
        ->check(CLI::PositiveNumber);
    CLI::App* frames = addCommand("frames", "Draws what the player sees during each solution");
    frames->add_option("-o,--output", options.output, "The folder for the pictures")->required();
    // The delimiter lets one argument carry several values: `0,1.5,4` becomes three.
    frames->add_option("--at", options.seconds, "Rising seconds of play, such as 0,1.5,4")->delimiter(',');
    frames->add_option("--width", options.screen.width, "The screen's width in pixels")->capture_default_str();
    frames->add_option("--height", options.screen.height, "The screen's height in pixels")->capture_default_str();
    CLI::App* start = addCommand("start", "Tells what the start screen hides of each level, at both screen shapes");
    start->add_option("-o,--output", options.output, "A folder for a picture of each start screen at both shapes");
    CLI::App* sheet = addCommand("sheet", "Draws all the levels on one contact sheet");
    sheet->add_option("-o,--output", options.output, "The picture, .png or .jpg")->required();
    sheet->add_option("--columns", options.columns, "Levels to a row")->check(CLI::PositiveNumber);
    CLI::App* touch = addCommand("first-touch", "Draws each first stroke again, begun from the surface to 2 under it");
    touch->add_option("-o,--output", options.output, "A folder for a picture of how each stroke ended");
    // Returns from `main` on a bad command line and on a request for help, so exactly one command
    // is set below.
    CLI11_PARSE(app, argc, argv);
    // These defaults cannot stand in `Options`, because 0 routes tells `check` and `draw` not to
    // explore, and an empty output tells `start` to save no pictures.
    if (*explore) {
        constexpr int kRoutes = 10;
        if (options.routes == 0)
            options.routes = kRoutes;
        if (options.output.empty())
            options.output = "explore-frames";
    }

    try {
        // Has to come before the commands run: they index their results by this list, and
        // `drawLevel` searches it. It is inside the `try` because reading a folder can throw.
        options.levels = LevelFiles(options.levels);
        const auto drawFrames = [&](const fs::path& level, const fs::path& picture) {
            return DrawFrames(level, picture, options.seconds, options.screen);
        };
        std::vector<std::vector<Route>> routes;
        // Explores all the levels in a round of jobs of its own first, so that each drawing job
        // already has its level's routes. No folder is given for frames.
        if (*draw && options.routes > 0) {
            routes = Explore(options, {});
        }
        const auto drawLevel = [&](const fs::path& level, const fs::path& picture) {
            // A painter is told only the path, so the level's index is found by search. The list
            // no longer changes after `Explore`, so the index fits `routes`.
            const auto index = std::ranges::find(options.levels, level) - options.levels.begin();
            return DrawLevel(level, picture, routes.empty() ? std::vector<Route>{} : routes[index]);
        };
        // The last branch serves both `draw` and `frames`. The two lambdas have different types,
        // so one is wrapped in `Painter` to give the conditional a common type.
        const bool passed = *check     ? CheckLevels(options)
                            : *measure ? MeasureLevels(options)
                            : *explore ? ExploreLevels(options)
                            : *start   ? ShowStartScreens(options)
                            : *sheet   ? DrawSheet(options)
                            : *touch   ? MeasureFirstTouches(options.levels, options.output, options.parallel)
                                       : DrawPictures(options, *draw ? Painter(drawLevel) : drawFrames);
        return passed ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "levels: {}\n", error.what());
        return 1;
    }
}
