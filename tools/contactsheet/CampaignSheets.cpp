/*
 * Draws a third of the campaign's levels on one sheet. DrawShare picks the levels, runs every
 * painter on each of them in parallel jobs that write PNG files to a temporary folder, and loads
 * the files back in campaign order. LevelsSheet tiles one thumbnail for each level, while
 * OpeningsSheet joins a level's views for the different screen shapes and adds its number.
 */
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryFolder.h"
#include "tools/levels/Overlay.h"
#include "tools/levels/Pictures.h"
#include "tools/levels/Trial.h"

#include <thread>

using namespace platform;

namespace tools {
namespace {

constexpr size_t kSheets = 3;
constexpr int kColumns = 15;

/// The common levels in their order, and then the vaults and the shop.
std::vector<std::filesystem::path> CampaignFiles()
{
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"levels/common", "levels/bonus", "levels/shop"}) {
        std::vector<std::string> paths = Files::ListAssets(folder, ".json");
        // Shorter paths go first, so that a name ending in 9 comes before one ending in 10, which
        // plain alphabetical order would reverse.
        std::ranges::sort(paths, {}, [](const std::string& path) { return std::pair(path.size(), path); });
        for (const std::string& path : paths)
            files.push_back(Files::AssetPath(path));
    }
    return files;
}

using Painter = std::function<JobResult(const std::filesystem::path& level, const std::filesystem::path& picture)>;

struct DrawnLevel {
    std::filesystem::path level;
    /// One from each painter, in their order.
    std::vector<Image> pictures;
};

/// Each level of that share of the campaign as each of `painters` draws it, every picture in a job of its own.
std::vector<DrawnLevel> DrawShare(size_t share, const std::vector<Painter>& painters)
{
    const std::vector<std::filesystem::path> levels = CampaignFiles();
    // Rounded up so that three shares cover every level: 100 levels make shares of 34, 34 and 32.
    const size_t toASheet = (levels.size() + kSheets - 1) / kSheets;
    // The folder has to outlive both the jobs that write to it and the loading at the end.
    const TemporaryFolder folder;
    std::vector<DrawnLevel> drawn;
    std::vector<Job> jobs;
    for (size_t i = share * toASheet; i < std::min(levels.size(), (share + 1) * toASheet); ++i) {
        drawn.push_back({levels[i]});
        // A job refers to its painter in the caller's vector, which stays alive until the jobs are
        // done, but holds its own copies of the paths. The file name joins the level's place in
        // the whole campaign with the painter's index, so no two jobs write to the same file.
        for (size_t painter = 0; painter < painters.size(); ++painter)
            jobs.push_back(
                [&paint = painters[painter], level = levels[i],
                 picture = folder.Path() / fmt::format("{}_{}.png", i, painter)] { return paint(level, picture); });
    }
    // The thread count may be reported as 0 when it is unknown, hence the minimum of one. A single
    // failed job gives up the whole sheet with that job's text.
    for (const JobResult& result : RunJobs(jobs, static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u))))
        if (!result.passed)
            throw std::runtime_error(result.text);

    // Here i counts within the share, so its start is added back: with 34 levels to a sheet, the
    // first level of share 1 is read from 34_0.png.
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t painter = 0; painter < painters.size(); ++painter)
            drawn[i].pictures.push_back(
                Image::Load(folder.Path() / fmt::format("{}_{}.png", share * toASheet + i, painter)));
    return drawn;
}

} // namespace

Image LevelsSheet(size_t share)
{
    std::vector<Image> images;
    for (const DrawnLevel& level : DrawShare(share, {&DrawThumbnail})) {
        const Image& image = level.pictures.front();
        // Multiplying before dividing matters in whole numbers, where 3 / 5 alone would be 0.
        images.push_back(image.Resized(image.width * 3 / 5, image.height * 3 / 5));
    }
    return Tile(images, kColumns);
}

Image OpeningsSheet(size_t share)
{
    constexpr int kPairsToARow = 8;
    constexpr int kShrink = 5;
    constexpr int kLabelHeight = 24;

    std::vector<Painter> painters;
    for (const ScreenShape& shape : kScreenShapes)
        painters.emplace_back(
            [size = shape.size](const std::filesystem::path& level, const std::filesystem::path& picture) {
                return DrawOpening(level, picture, size);
            });
    std::vector<Image> pairs;
    for (const DrawnLevel& level : DrawShare(share, painters)) {
        std::vector<Image> views;
        for (const Image& view : level.pictures)
            views.push_back(view.Resized(view.width / kShrink, view.height / kShrink));
        const Image pair = Tile(views, static_cast<int>(views.size()));
        Image labelled(pair.width, pair.height + kLabelHeight, Color::Black());
        labelled.Paste(pair, 0, 0);
        // A level without a number keeps its empty black band, so its picture is as tall as the
        // others.
        if (const auto number = LevelNumber(level.level)) {
            Overlay overlay(Rect::FromMinMax({0, 0}, {labelled.width, labelled.height}), 1);
            overlay.Number({labelled.width / 2.0f, kLabelHeight / 2.0f}, *number, "#ffffff", 14);
            overlay.DrawOn(labelled);
        }
        pairs.push_back(std::move(labelled));
    }
    return Tile(pairs, kPairsToARow);
}

} // namespace tools
