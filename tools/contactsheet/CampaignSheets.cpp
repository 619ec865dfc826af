#include "platform/storage/Files.h"
#include "platform/storage/TemporaryFolder.h"
#include "tools/levels/Pictures.h"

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

} // namespace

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
