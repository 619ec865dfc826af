#include "tools/levels/Pictures.h"

#include "game/level/LevelBase.h"
#include "game/level/camera/CameraManager.h"
#include "game/shell/managers/IGameManager.h"
#include "platform/render/Graphics.h"
#include "platform/scene/SceneObject.h"
#include "tools/levels/Overlay.h"
#include "tools/levels/Trial.h"
#include "tools/playtest/level/LevelUnderPlay.h"

using namespace game;

namespace tools {
namespace {

using Path = std::filesystem::path;

constexpr float kPlanScale = 20;
constexpr float kThumbnailScale = 10;
constexpr std::array kTrailColors{"#ff5a1e", "#27e0ff", "#7dff4a", "#ff5ce1", "#ffe93c", "#a28cff"};

Rect PlanArea(const content::LevelFile& file)
{
    return Rect::FromMinMax({-1.5f, -file.depth - 1.5f}, {file.width + 0.5f, 6});
}

/// The level as it is now, without perspective, so that every pixel has a world position.
Image Plan(const Rect& area, float pixelsPerUnit)
{
    SceneObject& object = SceneObject::Create("PlanCamera");
    object.GetTransform().SetPosition({area.Center(), -30});
    const auto& camera = object.Add<Camera>({.cullingMask = Game().Camera()->MainCamera()->CullingMask(),
                                             .orthographic = true,
                                             .orthographicSize = area.height / 2});
    Image image = camera.Render(RoundToInt(area.width * pixelsPerUnit), RoundToInt(area.height * pixelsPerUnit));
    object.DestroyImmediate();
    return image;
}

void AddGrid(Overlay& overlay, const content::LevelFile& file)
{
    constexpr int kStep = 2;
    for (int x = 0; x <= file.width; x += kStep) {
        overlay.Line(std::array{Vec2(x, 0), Vec2(x, -file.depth)}, "#ffffff", 1, 0.22f);
        overlay.Number({x, -file.depth - 1}, x, "#ffffff");
        overlay.Number({x, 0.5f}, x, "#ffffff");
    }
    for (int y = 0; y >= -file.depth; y -= kStep) {
        overlay.Line(std::array{Vec2(0, y), Vec2(file.width, y)}, "#ffffff", 1, 0.22f);
        overlay.Number({-0.8f, y}, y, "#ffffff");
    }
}

void AddStrokes(Overlay& overlay, const content::Solution& solution)
{
    int number = 0;
    for (const content::Stroke& stroke : solution.strokes) {
        overlay.Line(stroke.path, "#ffffff", 3, 0.85f);
        overlay.Dot(stroke.path.back(), 3, "#ffffff");
        overlay.Dot(stroke.path.front(), 9, "#2f7de1");
        overlay.Number(stroke.path.front(), ++number, "#ffffff");
    }
}

void AddTrails(Overlay& overlay, const Trial& trial, bool marksSeconds)
{
    const size_t framesToASecond = RoundToInt(1 / Time::kFixedStep);
    size_t index = 0;
    for (const Trial::Prisoner& prisoner : trial.Prisoners()) {
        // At chest height, and each a little apart, so that a queue does not draw one line.
        std::vector<Vec2> trail = prisoner.trail;
        for (Vec2& point : trail)
            point.y += 0.8f + 0.15f * index;
        const char* color = kTrailColors[index++ % kTrailColors.size()];
        overlay.Line(trail, color, 2);
        if (prisoner.fate == Trial::Fate::Killed)
            overlay.Dot(trail.back(), 8, "#ff1744");
        for (size_t frame = framesToASecond; marksSeconds && frame < trail.size(); frame += framesToASecond)
            if (glm::distance(trail[frame], trail[frame - framesToASecond]) > 1)
                overlay.Number(trail[frame], static_cast<int>(frame / framesToASecond), color);
    }
}

} // namespace

JobResult DrawLevel(const Path& level, const Path& picture)
{
    Trial trial(level);
    const Rect area = PlanArea(trial.File());
    trial.GetSession().RunSeconds(1);
    Image start = Plan(area, kPlanScale);
    trial.Play(trial.File().solution.strokes);
    Image end = Plan(area, kPlanScale);

    Overlay strokes(area, kPlanScale);
    AddGrid(strokes, trial.File());
    Overlay trails = strokes;
    AddStrokes(strokes, trial.File().solution);
    AddTrails(trails, trial, true);
    strokes.DrawOn(start);
    trails.DrawOn(end);
    Tile({start, end}, 2).Save(picture);
    return {true, trial.Summary()};
}

JobResult DrawThumbnail(const Path& level, const Path& picture)
{
    Trial trial(level);
    const Rect area = PlanArea(trial.File());
    trial.GetSession().RunSeconds(1);
    const Image large = Plan(area, 2 * kThumbnailScale);
    Image image = large.Resized(large.width / 2, large.height / 2);
    trial.Play(trial.File().solution.strokes);

    Overlay overlay(area, kThumbnailScale);
    AddTrails(overlay, trial, false);
    if (const auto number = LevelNumber(level))
        overlay.Number(area.Max() - Vec2(2.6f, 1.4f), *number, "#ffffff", 14);
    overlay.DrawOn(image);
    image.Save(picture);
    return {true, trial.Summary()};
}

JobResult DrawFrames(const Path& level, const Path& picture, std::vector<float> seconds)
{
    constexpr int kColumns = 5;
    if (seconds.empty())
        seconds = {0, 2, 4, 6, 8, 10, 12, 14, 16, 18};

    Trial trial(level);
    std::vector<Image> frames;
    int frame = 0;
    int mostTriangles = 0;
    trial.GetSession().OnFrame.Subscribe(&trial, [&] {
        const level::LevelBase* current = FindLevel();
        if (!current || !current->IsPlayed() || frames.size() == seconds.size() ||
            frame++ * Time::kFixedStep < seconds[frames.size()])
            return;
        const auto [image, stats] = Graphics::TakeScreenshot();
        frames.push_back(image.Resized(image.width * 2 / 3, image.height * 2 / 3));
        mostTriangles = std::max(mostTriangles, stats.triangles);
    });
    trial.Play(trial.File().solution.strokes);
    if (trial.IsWon())
        trial.WatchGetaway();
    trial.GetSession().OnFrame.Clear();
    Tile(frames, kColumns).Save(picture);
    return {true, fmt::format("{}; at most {} triangles", trial.Summary(), mostTriangles)};
}

Image Tile(const std::vector<Image>& images, int columns)
{
    constexpr int kGap = 6;
    std::vector<glm::ivec2> corners;
    glm::ivec2 next(kGap);
    glm::ivec2 size(kGap);
    for (const Image& image : images) {
        if (corners.size() % columns == 0)
            next = {kGap, size.y};
        corners.push_back(next);
        next.x += image.width + kGap;
        size = glm::max(size, {next.x, next.y + image.height + kGap});
    }

    Image sheet(size.x, size.y, Color::Hex(0x1c1630));
    for (size_t i = 0; i < images.size(); ++i)
        sheet.Paste(images[i], corners[i].x, corners[i].y);
    return sheet;
}

} // namespace tools
