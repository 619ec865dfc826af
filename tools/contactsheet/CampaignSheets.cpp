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
        std::ranges::sort(paths, {}, [](const std::string& path) { return std::pair(path.size(), path); });
        for (const std::string& path : paths)
            files.push_back(Files::AssetPath(path));
    }
    return files;
}

/// Each level of that share of the campaign as a plan, with the prisoners' paths in its solution.
Image LevelsSheet(size_t share)
{
    const std::vector<std::filesystem::path> levels = CampaignFiles();
    const size_t toASheet = (levels.size() + kSheets - 1) / kSheets;
    const TemporaryFolder folder;
    std::vector<std::filesystem::path> pictures;
    std::vector<Job> jobs;
    for (size_t i = share * toASheet; i < std::min(levels.size(), (share + 1) * toASheet); ++i) {
        pictures.push_back(folder.Path() / fmt::format("{}.png", i));
        jobs.push_back([level = levels[i], picture = pictures.back()] { return DrawThumbnail(level, picture); });
    }
    for (const JobResult& result : RunJobs(jobs, static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u))))
        if (!result.passed)
            throw std::runtime_error(result.text);

    std::vector<Image> images;
    for (const std::filesystem::path& picture : pictures) {
        const Image image = Image::Load(picture);
        images.push_back(image.Resized(image.width * 3 / 5, image.height * 3 / 5));
    }
    return Tile(images, kColumns);
}

/// The levels of that share, each as its first view in play at 9:16 and at 9:21, with the banner, over its number.
Image OpeningsSheet(size_t share)
{
    constexpr int kPairsToARow = 8;
    constexpr int kShrink = 5;
    constexpr int kLabelHeight = 24;
    constexpr std::array<ScreenSize, 2> kScreens{{{540, 960}, {420, 980}}};

    const std::vector<std::filesystem::path> levels = CampaignFiles();
    const size_t toASheet = (levels.size() + kSheets - 1) / kSheets;
    const TemporaryFolder folder;
    std::vector<std::filesystem::path> pictures;
    std::vector<Job> jobs;
    const size_t first = share * toASheet;
    const size_t end = std::min(levels.size(), (share + 1) * toASheet);
    for (size_t i = first; i < end; ++i)
        for (const ScreenSize& screen : kScreens) {
            pictures.push_back(folder.Path() / fmt::format("{}_{}.png", i, screen.width));
            jobs.push_back(
                [level = levels[i], picture = pictures.back(), screen] { return DrawOpening(level, picture, screen); });
        }
    for (const JobResult& result : RunJobs(jobs, static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u))))
        if (!result.passed)
            throw std::runtime_error(result.text);

    std::vector<Image> pairs;
    for (size_t i = first; i < end; ++i) {
        std::vector<Image> views;
        for (size_t screen = 0; screen < kScreens.size(); ++screen) {
            const Image view = Image::Load(pictures[(i - first) * kScreens.size() + screen]);
            views.push_back(view.Resized(view.width / kShrink, view.height / kShrink));
        }
        Image pair = Tile(views, static_cast<int>(views.size()));
        Image labelled(pair.width, pair.height + kLabelHeight, Color::Black());
        labelled.Paste(pair, 0, 0);
        if (const auto number = LevelNumber(levels[i])) {
            Overlay overlay(Rect::FromMinMax({0, 0}, {labelled.width, labelled.height}), 1);
            overlay.Number({labelled.width / 2.0f, kLabelHeight / 2.0f}, *number, "#ffffff", 14);
            overlay.DrawOn(labelled);
        }
        pairs.push_back(std::move(labelled));
    }
    return Tile(pairs, kPairsToARow);
}

} // namespace

Image EarlyOpeningsSheet()
{
    return OpeningsSheet(0);
}

Image MiddleOpeningsSheet()
{
    return OpeningsSheet(1);
}

Image LateOpeningsSheet()
{
    return OpeningsSheet(2);
}

Image EarlyLevelsSheet()
{
    return LevelsSheet(0);
}

Image MiddleLevelsSheet()
{
    return LevelsSheet(1);
}

Image LateLevelsSheet()
{
    return LevelsSheet(2);
}

} // namespace tools
