/*
 * Plays a level's stored solution in a trial and saves pictures of it, either flat plans with
 * overlays or screenshots from the game's own view. A plan shows the scene as it stands at that
 * moment, so pictures of the untouched level have to be taken before the strokes are played.
 * Screenshots in play are taken by a handler on the session's frames, which is removed before the
 * pictures are put together. Apart from the start screen's check and an opening that could not be
 * taken, the results pass even when the solution fails, and the trial's summary tells how it went.
 */
#include "tools/levels/Pictures.h"

#include "game/level/LevelBase.h"
#include "game/level/camera/CameraManager.h"
#include "game/shell/managers/IGameManager.h"
#include "platform/render/Graphics.h"
#include "platform/scene/SceneObject.h"
#include "tools/levels/Framing.h"
#include "tools/levels/Overlay.h"
#include "tools/levels/Trial.h"
#include "tools/playtest/level/LevelUnderPlay.h"

#include <fmt/ranges.h>

using namespace game;

namespace tools {
namespace {

using Path = std::filesystem::path;

// Pixels to a world unit.
constexpr float kPlanScale = 20;
constexpr float kThumbnailScale = 10;
constexpr std::array kTrailColors{"#ff5a1e", "#27e0ff", "#7dff4a", "#ff5ce1", "#ffe93c", "#a28cff"};

// The margins hold the grid's numbers, and 6 units above y 0 stay in view. A level 10 wide and 12
// deep gives x -1.5 to 10.5 and y -13.5 to 6, which is 240 by 390 pixels at the plan's scale.
Rect PlanArea(const content::LevelFile& file)
{
    return Rect::FromMinMax({-1.5f, -file.depth - 1.5f}, {file.width + 0.5f, 6});
}

/// The level as it is now, without perspective, so that every pixel has a world position.
Image Plan(const Rect& area, float pixelsPerUnit)
{
    SceneObject& object = SceneObject::Create("PlanCamera");
    object.GetTransform().SetPosition({area.Center(), -30});
    // Taking the main camera's culling mask keeps the plan to the layers that the game's view
    // shows. The orthographic size is half the height in view.
    const auto& camera = object.Add<Camera>({.cullingMask = Game().Camera()->MainCamera()->CullingMask(),
                                             .orthographic = true,
                                             .orthographicSize = area.height / 2});
    Image image = camera.Render(RoundToInt(area.width * pixelsPerUnit), RoundToInt(area.height * pixelsPerUnit));
    // Removed at once, so that the extra camera is not there when the game runs on.
    object.DestroyImmediate();
    return image;
}

void AddGrid(Overlay& overlay, const content::LevelFile& file)
{
    constexpr int kStep = 2;
    // Lines fall on even coordinates from 0, so a level 9 wide has its last upright at 8. The
    // numbers along the left are negative, as y is below the surface.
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

// Numbers the strokes from 1 in the order they are played. Each path needs at least one point.
void AddStrokes(Overlay& overlay, const content::Solution& solution)
{
    int number = 0;
    for (const content::Stroke& stroke : solution.strokes) {
        overlay.Line(stroke.path, "#ffffff", 3, 0.85f);
        // The end goes down before the start, so that the numbered start stays readable on a short
        // stroke or one that returns to where it began.
        overlay.Dot(stroke.path.back(), 3, "#ffffff");
        overlay.Dot(stroke.path.front(), 9, "#2f7de1");
        overlay.Number(stroke.path.front(), ++number, "#ffffff");
    }
}

void AddTrails(Overlay& overlay, const Trial& trial, bool marksSeconds)
{
    // A trail is read as one point for each fixed step, so this many points make a second: 50 at a
    // step of 0.02 s. Rounding absorbs the error of the float division.
    const size_t framesToASecond = RoundToInt(1 / Time::kFixedStep);
    size_t index = 0;
    for (const Trial::Prisoner& prisoner : trial.Prisoners()) {
        // At chest height, and each a little apart, so that a queue does not draw one line.
        std::vector<Vec2> trail = prisoner.trail;
        for (Vec2& point : trail)
            point.y += 0.8f + 0.15f * index;
        // Moves `index` on, so it has to come after the offset above. The colours repeat from the
        // seventh prisoner.
        const char* color = kTrailColors[index++ % kTrailColors.size()];
        overlay.Line(trail, color, 2);
        if (prisoner.fate == Trial::Fate::Killed)
            overlay.Dot(trail.back(), 8, "#ff1744");
        // A second is marked only where the prisoner moved more than 1 unit during it, or the
        // numbers would pile up where he stands still.
        for (size_t frame = framesToASecond; marksSeconds && frame < trail.size(); frame += framesToASecond)
            if (glm::distance(trail[frame], trail[frame - framesToASecond]) > 1)
                overlay.Number(trail[frame], static_cast<int>(frame / framesToASecond), color);
    }
}

// Thin white legs lie under the coloured ways that were dug, and the stalls lie on top. A stall
// carries its route's seed, which ties the mark to the run that it came from.
void AddRoutes(Overlay& overlay, const std::vector<Route>& routes)
{
    size_t index = 0;
    for (const Route& route : routes) {
        const char* color = kTrailColors[index++ % kTrailColors.size()];
        for (const std::vector<Vec2>& leg : route.legs)
            overlay.Line(leg, "#ffffff", 1, 0.5f);
        for (const std::vector<Vec2>& way : route.dug) {
            overlay.Line(way, color, 2, 0.85f);
            overlay.Dot(way.front(), 4, color);
        }
        for (const Stall& stall : route.stalls)
            for (const Vec2 position : stall.positions) {
                overlay.Dot(position + Vec2(0, 1.1f), 10, "#ff1744");
                overlay.Number(position + Vec2(0, 1.1f), route.seed, "#ffffff");
            }
    }
}

} // namespace

JobResult DrawLevel(const Path& level, const Path& picture, const std::vector<Route>& routes)
{
    Trial trial(level);
    const Rect area = PlanArea(trial.File());
    trial.GetSession().RunSeconds(1);
    Image start = Plan(area, kPlanScale);
    // Copied before the solution is played and before anything is drawn over it, so the explored
    // routes lie on the untouched level.
    Image explored = start;
    trial.Play(trial.File().solution.strokes);
    Image end = Plan(area, kPlanScale);

    Overlay strokes(area, kPlanScale);
    AddGrid(strokes, trial.File());
    // Holds just the grid at this point, so the strokes added next stay off the picture of the
    // end.
    Overlay trails = strokes;
    AddStrokes(strokes, trial.File().solution);
    AddTrails(trails, trial, true);
    strokes.DrawOn(start);
    trails.DrawOn(end);
    if (routes.empty()) {
        Tile({start, end}, 2).Save(picture);
        return {true, trial.Summary()};
    }
    Overlay legs(area, kPlanScale);
    AddGrid(legs, trial.File());
    AddRoutes(legs, routes);
    legs.DrawOn(explored);
    Tile({start, end, explored}, 3).Save(picture);
    size_t stalls = 0;
    for (const Route& route : routes)
        stalls += route.stalls.size();
    return {true, fmt::format("{}; {} explored route(s) stall {} time(s)", trial.Summary(), routes.size(), stalls)};
}

// Shows the level as it was before play, with the trails of the solution that is played
// afterwards.
JobResult DrawThumbnail(const Path& level, const Path& picture)
{
    Trial trial(level);
    const Rect area = PlanArea(trial.File());
    trial.GetSession().RunSeconds(1);
    // Drawn at twice the size and halved, which smooths the edges: 20 pixels to a unit become 10,
    // the scale that the overlay uses.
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

// Given `seconds` must ascend, since they are taken in turn. A time that is already past when its
// turn comes gets the next frame in play.
JobResult DrawFrames(const Path& level, const Path& picture, std::vector<float> seconds, ScreenSize size)
{
    constexpr int kColumns = 5;
    constexpr float kDefaultStep = 0.25f;
    const bool isDefault = seconds.empty();

    Trial trial(level, {.screen = size, .isInCampaign = true});
    // Without given seconds, frames are kept every so often and chosen once the length of the solution is known.
    std::vector<std::pair<float, Image>> frames;
    // Counts frames in play only, so time 0 is the first frame of play and not the start of the
    // session.
    int frame = 0;
    int mostTriangles = 0;
    trial.GetSession().OnFrame.Subscribe(&trial, [&] {
        const level::LevelBase* current = FindLevel();
        if (!current || !current->IsPlayed())
            return;
        const float time = static_cast<float>(frame++) * Time::kFixedStep;
        // The number of frames kept so far picks the next time: 0, 0.25, 0.5 and so on by default,
        // otherwise the next given one. After the last given time, infinity stops further
        // screenshots.
        const float next = isDefault                        ? static_cast<float>(frames.size()) * kDefaultStep
                           : frames.size() < seconds.size() ? seconds[frames.size()]
                                                            : std::numeric_limits<float>::infinity();
        if (time < next)
            return;
        const auto [image, stats] = Graphics::TakeScreenshot();
        frames.emplace_back(time, image.Resized(image.width * 2 / 3, image.height * 2 / 3));
        mostTriangles = std::max(mostTriangles, stats.triangles);
    });
    trial.Play(trial.File().solution.strokes);
    // Runs before the handler is removed, so given times can still be met after the win. The
    // default frames are shares of the play time and do not need it.
    if (trial.IsWon() && !isDefault)
        trial.WatchGetaway();
    // The handler refers to locals that are destroyed before the trial, so it must not outlive
    // them.
    trial.GetSession().OnFrame.Clear();

    std::vector<Image> chosen;
    if (isDefault) {
        // A solution of 10 s shows the frames nearest to 0, 2.5, 5 and 7.5 s. A very short one can
        // choose the same frame twice, which is why the picture is copied here and not moved.
        for (const float share : {0.0f, 0.25f, 0.5f, 0.75f}) {
            const auto nearest = std::ranges::min_element(
                frames, {}, [&](const auto& taken) { return std::abs(taken.first - share * trial.PlayTime()); });
            if (nearest != frames.end())
                chosen.push_back(nearest->second);
        }
    } else {
        for (auto& [time, image] : frames)
            chosen.push_back(std::move(image));
    }
    Tile(chosen, kColumns).Save(picture);
    return {true, fmt::format("{}; at most {} triangles", trial.Summary(), mostTriangles)};
}

// Takes the first view in play that has come to rest, or the one at 3 s if none has by then. A
// level that ends at 2 s with its view still moving gives its last view in play; one that ends at
// 1 s without a rest gives none, and the job fails.
JobResult DrawOpening(const Path& level, const Path& picture, ScreenSize size)
{
    constexpr float kLatest = 3;
    Trial trial(level, {.screen = size, .isInCampaign = true});
    // A level won before its view comes to rest, as the first one can be, shows its last view in play instead.
    constexpr float kLastViewsFrom = 1.5f;
    RestingView view;
    std::optional<Image> opening;
    std::optional<Image> lastView;
    trial.GetSession().OnFrame.Subscribe(&trial, [&] {
        if (opening || !trial.IsPlaying())
            return;
        // Look stands first in the condition so that it runs on each frame of play, as its count
        // of still time needs.
        if (view.Look() || trial.PlayTime() >= kLatest)
            opening = Graphics::TakeScreenshot().image;
        else if (trial.PlayTime() >= kLastViewsFrom)
            lastView = Graphics::TakeScreenshot().image;
    });
    trial.Play(trial.File().solution.strokes);
    trial.GetSession().OnFrame.Clear();
    // With no last view either, this leaves `opening` empty for the check below.
    if (!opening)
        opening = std::move(lastView);
    if (!opening)
        return {false, fmt::format("the level ended before its first view: {}", trial.Summary())};
    opening->Save(picture);
    return {true, trial.Summary()};
}

JobResult DrawStartScreen(const Path& level, const Path& picture, ScreenSize size)
{
    Trial trial(level, {.screen = size, .isInCampaign = true});
    // Has to come before the screenshot, as it is what runs the game on until the start screen is
    // in place. The picture is saved whether or not something is hidden.
    const std::vector<std::string> hidden = HiddenByStartScreen(trial.GetSession());
    Graphics::TakeScreenshot().image.Save(picture);
    return {hidden.empty(), fmt::format("{}", fmt::join(hidden, "\n"))};
}

// Lays the images out in rows, `columns` to a row, which must be at least 1. The places come first
// because the sheet's size is known only after the last image. Two images of 100 by 50 in two
// columns go to (6, 6) and (112, 6) on a sheet of 218 by 62.
Image Tile(const std::vector<Image>& images, int columns)
{
    constexpr int kGap = 6;
    std::vector<glm::ivec2> corners;
    glm::ivec2 next(kGap);
    glm::ivec2 size(kGap);
    for (const Image& image : images) {
        // `size.y` already lies a gap below the tallest image so far, so a new row clears those
        // above even when heights differ.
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
