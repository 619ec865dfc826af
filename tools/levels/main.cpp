#include "platform/storage/TemporaryFolder.h"
#include "tools/levels/Checks.h"
#include "tools/levels/Pictures.h"
#include "tools/levels/Trial.h"

#include <fmt/ranges.h>

#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <thread>

using namespace tools;

namespace {

namespace fs = std::filesystem;

struct Options {
    std::vector<fs::path> levels;
    fs::path output;
    std::vector<float> seconds;
    ScreenSize screen;
    int parallel = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    int columns = 8;
    bool isVerbose = false;
};

/// A folder stands for the level files in it.
std::vector<fs::path> LevelFiles(const std::vector<fs::path>& paths)
{
    std::vector<fs::path> files;
    for (const fs::path& path : paths) {
        if (!fs::is_directory(path)) {
            files.push_back(path);
            continue;
        }
        const size_t first = files.size();
        for (const auto& entry : fs::recursive_directory_iterator(path))
            if (entry.path().extension() == ".json")
                files.push_back(entry.path());
        std::sort(files.begin() + first, files.end());
    }
    return files;
}

std::string Indented(std::string text)
{
    for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1))
        text.insert(at + 1, "      ");
    return text;
}

/// The other checks mean little until the solution itself works, so they run only for levels where it does.
bool CheckLevels(const Options& options)
{
    std::vector<std::vector<Check>> checks;
    std::vector<Job> jobs;
    for (const fs::path& level : options.levels)
        jobs.push_back(checks.emplace_back(ChecksFor(level, {.isVerbose = options.isVerbose})).front().job);
    const std::vector<JobResult> solutions = RunJobs(jobs, options.parallel);

    jobs.clear();
    for (size_t level = 0; level < checks.size(); ++level) {
        if (!solutions[level].passed)
            checks[level].resize(1);
        for (size_t check = 1; check < checks[level].size(); ++check)
            jobs.push_back(checks[level][check].job);
    }
    const std::vector<JobResult> others = RunJobs(jobs, options.parallel);

    size_t failedCount = 0;
    auto other = others.begin();
    for (size_t level = 0; level < checks.size(); ++level) {
        std::string failures;
        for (size_t check = 0; check < checks[level].size(); ++check)
            if (const JobResult& result = check == 0 ? solutions[level] : *other++; !result.passed)
                failures += fmt::format("    {}: {}\n", checks[level][check].name, Indented(result.text));
        failedCount += !failures.empty();
        fmt::print("{} {}  {}\n{}", failures.empty() ? "ok  " : "FAIL", options.levels[level].string(),
                   solutions[level].passed ? Indented(solutions[level].text) : "", failures);
    }
    fmt::print("{} of {} levels pass\n", checks.size() - failedCount, checks.size());
    return failedCount == 0;
}

/// How far the ground moves under a finger held on the glass, and how often sloppy strokes still win with everyone.
bool MeasureLevels(const Options& options)
{
    constexpr int kTries = 10;
    std::vector<Job> jobs;
    for (const fs::path& level : options.levels) {
        jobs.push_back([level] {
            Trial trial(level, {.aim = LevelPlayer::Aim::Glass});
            trial.Play(trial.File().solution.strokes);
            return JobResult{trial.IsWonByAll(), fmt::format("{}", fmt::join(trial.Drifts(), " "))};
        });
        for (int attempt = 0; attempt < kTries; ++attempt)
            jobs.push_back([level, attempt] {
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
    std::ranges::sort(drifts);
    const auto median = drifts.empty()      ? 0
                        : drifts.size() % 2 ? drifts[drifts.size() / 2]
                                            : (drifts[drifts.size() / 2 - 1] + drifts[drifts.size() / 2]) / 2;
    fmt::print("{} strokes: the ground moves under a held finger by {:.2f} at the median and {:.2f} at worst\n",
               drifts.size(), median, drifts.empty() ? 0 : drifts.back());
    fmt::print("sloppy strokes on the glass win with everyone in {} of {} tries ({:.1f}%)\n", wins,
               options.levels.size() * kTries, 100.0 * wins / std::max<size_t>(options.levels.size() * kTries, 1));
    return true;
}

using Painter = std::function<JobResult(const fs::path& level, const fs::path& picture)>;

/// Returns the pictures that were made: common/012.json gives common_012.png in `folder`.
std::vector<fs::path> DrawEach(const Options& options, const fs::path& folder, const Painter& paint)
{
    fs::create_directories(folder);
    std::vector<fs::path> pictures;
    std::vector<Job> jobs;
    for (const fs::path& level : options.levels) {
        const std::string name =
            fmt::format("{}_{}.png", fs::absolute(level).parent_path().filename().string(), level.stem().string());
        jobs.push_back(
            [&paint, level, picture = pictures.emplace_back(folder / name)] { return paint(level, picture); });
    }

    const std::vector<JobResult> results = RunJobs(jobs, options.parallel);
    std::vector<fs::path> made;
    for (size_t i = 0; i < results.size(); ++i) {
        fmt::print("{}: {}\n", options.levels[i].string(), results[i].text);
        if (results[i].passed)
            made.push_back(pictures[i]);
    }
    return made;
}

bool DrawPictures(const Options& options, const Painter& paint)
{
    return DrawEach(options, options.output, paint).size() == options.levels.size();
}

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
    app.require_subcommand(1);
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
    CLI::App* measure = addCommand("measure", "Measures how the solutions fare when drawn on the glass");
    CLI::App* draw = addCommand("draw", "Draws each level with its solution and the prisoners' paths");
    draw->add_option("-o,--output", options.output, "The folder for the pictures")->required();
    CLI::App* frames = addCommand("frames", "Draws what the player sees during each solution");
    frames->add_option("-o,--output", options.output, "The folder for the pictures")->required();
    frames->add_option("--at", options.seconds, "Rising seconds of play, such as 0,1.5,4")->delimiter(',');
    frames->add_option("--width", options.screen.width, "The screen's width in pixels")->capture_default_str();
    frames->add_option("--height", options.screen.height, "The screen's height in pixels")->capture_default_str();
    CLI::App* sheet = addCommand("sheet", "Draws all the levels on one contact sheet");
    sheet->add_option("-o,--output", options.output, "The picture, .png or .jpg")->required();
    sheet->add_option("--columns", options.columns, "Levels to a row")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    try {
        options.levels = LevelFiles(options.levels);
        const auto drawFrames = [&](const fs::path& level, const fs::path& picture) {
            return DrawFrames(level, picture, options.seconds, options.screen);
        };
        const bool passed = *check     ? CheckLevels(options)
                            : *measure ? MeasureLevels(options)
                            : *sheet   ? DrawSheet(options)
                                       : DrawPictures(options, *draw ? Painter(&DrawLevel) : drawFrames);
        return passed ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "levels: {}\n", error.what());
        return 1;
    }
}
