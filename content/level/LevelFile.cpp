/*
 * Turns a level's data into a `LevelFile` and rejects what breaks the format's rules. `Load`
 * derives the category from the folder and passes the data to `Read`, which reads the sizes first
 * because later limits and the check of object positions rest on them. Shapes are reduced to
 * rectangles, outlines and tunnels, while objects stay as data entries once their kind, fields and
 * position have been checked. The methods of `Stroke` measure and follow a recorded drag.
 */
#include "content/level/LevelFile.h"

#include "content/level/ObjectReaders.h"
#include "content/level/WorldScale.h"

#include <fmt/ranges.h>

#include <ranges>

namespace content {
namespace {

using level::LevelCategoryType;

/// World units a second: a brisk finger, about twice as fast as a prisoner.
constexpr float kFingerSpeed = 12;
// In seconds. It takes over for paths shorter than 0.15 * 12 = 1.8 units, so that a press, whose
// length is 0, still lasts a moment.
constexpr float kShortestStroke = 0.15f;
constexpr float kMinDepth = 12;
constexpr float kMaxSize = 120;
constexpr float kMinCellX = 4.5f;
/// From the car's centre to the right wall, so that nobody can land beyond its reach.
constexpr float kCarInset = 3.5f;

// The count must match exactly; `form` only words the error.
std::vector<float> ReadNumbers(const DataNode& node, size_t count, std::string_view form)
{
    const auto numbers = node.As<std::vector<float>>();
    if (numbers.size() != count)
        node.Fail(fmt::format("must be {}", form));
    return numbers;
}

std::vector<Vec2> ReadPoints(const DataNode& node, size_t minCount)
{
    const auto points = node.As<std::vector<Vec2>>();
    if (points.size() < minCount)
        node.Fail(fmt::format("needs at least {} point(s), each [x, y]", minCount));
    return points;
}

Rect ReadBox(const DataNode& node)
{
    const auto n = ReadNumbers(node, 4, "two opposite corners, [x0, y0, x1, y1]");
    // The corners may come in any order: [5, -2, 1, -6] becomes the box from (1, -6) to (5, -2).
    const Rect box =
        Rect::FromMinMax({std::min(n[0], n[2]), std::min(n[1], n[3])}, {std::max(n[0], n[2]), std::max(n[1], n[3])});
    // Twice the largest level size leaves room for boxes that overhang the level, as the default
    // ground does by 1 on each side.
    if (box.width <= 0 || box.height <= 0 || std::max(box.width, box.height) > 2 * kMaxSize)
        node.Fail("has no area, or is larger than any level");
    return box;
}

Tunnel ReadCircle(const DataNode& node)
{
    const auto n = ReadNumbers(node, 3, "[x, y, radius]");
    // A circle is a tunnel with a single point, and the width is its diameter: [3, -5, 2] gives
    // the point (3, -5) and a width of 4. The radius is read again through its own node to check
    // its range.
    return {{{n[0], n[1]}}, 2 * node[2].Within(0.25f, kMaxSize)};
}

Outline ReadLedge(const DataNode& shape)
{
    const std::vector<Vec2> top = ReadPoints(shape["ledge"], 2);
    // Finds the first neighbours whose x does not grow. Equal x fails too, so the top edge has no
    // vertical step and never doubles back.
    if (std::ranges::adjacent_find(top, std::greater_equal{}, &Vec2::x) != top.end())
        shape["ledge"].Fail("must run from left to right");

    const float thickness = shape["thickness"].Within(0.25f, kMaxSize, 1);
    Outline outline = top;
    // The underside is the top edge walked backwards and lowered, which closes the outline. With a
    // thickness of 1, (0, -4), (6, -3) continues with (6, -4), (0, -5).
    for (const Vec2 point : top | std::views::reverse)
        outline.emplace_back(point.x, point.y - thickness);
    return outline;
}

Outline ReadRock(const DataNode& shape)
{
    // Handled first because a ledge is the only rock that may have a second field.
    if (shape["ledge"].Exists()) {
        shape.AllowOnly({"ledge", "thickness"});
        return ReadLedge(shape);
    }
    // With exactly one field, and that one of the three allowed names, a shape that is neither
    // poly nor box must be a circle.
    if (shape.Fields().size() != 1)
        shape.Fail("must be one of box, ledge, poly or circle");
    shape.AllowOnly({"box", "poly", "circle"});

    if (shape["poly"].Exists())
        return ReadPoints(shape["poly"], 3);
    if (shape["box"].Exists()) {
        const Rect box = ReadBox(shape["box"]);
        return {box.Min(), {box.Max().x, box.y}, box.Max(), {box.x, box.Max().y}};
    }
    constexpr int kSides = 14;
    const Tunnel circle = ReadCircle(shape["circle"]);
    Outline outline;
    // The corners lie on the circle, about 25.7 degrees apart, starting straight above or below
    // the centre according to the y axis.
    for (int side = 0; side < kSides; ++side)
        outline.push_back(circle.path[0] + Rotated({0, circle.width / 2}, 360.0f * side / kSides));
    return outline;
}

void ReadHole(const DataNode& shape, LevelFile& file)
{
    if (shape["tunnel"].Exists()) {
        shape.AllowOnly({"tunnel", "width"});
        file.tunnels.push_back(
            {ReadPoints(shape["tunnel"], 2), shape["width"].Within(1, kMaxSize, world::kTunnelWidth)});
        return;
    }
    // The tunnel, which may also have a width, has returned by now. One allowed field is left, so
    // the `else` below can take it for a circle.
    if (shape.Fields().size() != 1)
        shape.Fail("must be one of box, tunnel or circle");
    shape.AllowOnly({"box", "circle"});

    if (shape["box"].Exists())
        file.rooms.push_back(ReadBox(shape["box"]));
    else
        file.tunnels.push_back(ReadCircle(shape["circle"]));
}

void CheckObject(const DataNode& object, const Rect& bounds)
{
    const auto& readers = ObjectReaders::All().ByKind();
    // An unknown kind gives null, and the error then lists the kinds that exist. `Read` relies on
    // this check when it compares kinds later.
    const ObjectReaders::Reader* reader = readers.TryGet(object["kind"].As<std::string>());
    if (!reader)
        object["kind"].Fail(fmt::format("must be one of {}", fmt::join(readers | std::views::keys, ", ")));

    std::vector<std::string_view> fields{"kind", "at", "room"};
    fields.insert(fields.end(), reader->fields.begin(), reader->fields.end());
    object.AllowOnly(fields);
    if (!bounds.Contains(object["at"].As<Vec2>()))
        object["at"].Fail("lies outside the level");
}

Stroke ReadStroke(const DataNode& node)
{
    node.AllowOnly({"path", "wait", "at", "after", "seconds"});
    // `seconds` is left for last because its default needs the length of the path.
    Stroke stroke{
        .wait = node["wait"].Within(0, 60, 0), .at = node["at"].Within(0, 120, 0), .path = ReadPoints(node["path"], 1)};
    if (node["after"].Exists())
        stroke.after = node["after"].As<Vec2>();
    // A path of 6 units takes 6 / 12 = 0.5 seconds by default, and a press takes 0.15.
    stroke.seconds = node["seconds"].Within(0.05f, 60, std::max(stroke.Length() / kFingerSpeed, kShortestStroke));
    return stroke;
}

} // namespace

float Stroke::Length() const
{
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i)
        length += glm::distance(path[i - 1], path[i]);
    return length;
}

Vec2 Stroke::PointAt(float progress) const
{
    // The distance still to go. On the path (0, 0), (3, 0), (3, 1) a progress of 0.5 leaves 2 of 4
    // units, which ends two thirds along the first leg, at (2, 0).
    float left = Length() * Clamp01(progress);
    for (size_t i = 1; i < path.size(); ++i) {
        const float leg = glm::distance(path[i - 1], path[i]);
        // The strict comparison skips legs of no length, so there is no division by zero.
        if (left < leg)
            return Lerp(path[i - 1], path[i], left / leg);
        left -= leg;
    }
    // Reached at full progress and by a press. The path must not be empty, which `ReadStroke`
    // ensures.
    return path.back();
}

LevelFile LevelFile::Load(const std::filesystem::path& path)
{
    const auto folder = path.parent_path().filename();
    return Read(DataNode::Load(path), folder == "bonus"  ? LevelCategoryType::Bonus
                                      : folder == "shop" ? LevelCategoryType::Shop
                                                         : LevelCategoryType::Common);
}

LevelFile LevelFile::Read(const DataNode& data, LevelCategoryType category)
{
    data.AllowOnly({"name", "idea", "width", "depth", "cell", "road", "car", "ground", "rock", "holes", "objects",
                    "device", "beat", "solution"});

    LevelFile file{
        .category = category, .name = data["name"].As<std::string>(), .idea = data["idea"].As<std::string>()};
    // Each limit builds on the values before it. At a width of 120 the car may stand from 3.5 to
    // 116.5, and with the car at 116.5 the road may begin from 0 to 113.
    file.width = data["width"].Within(world::kLevelWidth, kMaxSize, world::kLevelWidth);
    file.depth = data["depth"].Within(kMinDepth, kMaxSize);
    file.cellX = data["cell"].Within(kMinCellX, file.width - 1, 5);
    file.carX = data["car"].Within(kCarInset, file.width - kCarInset, file.width - kCarInset);
    file.roadX = data["road"].Within(0, file.carX - kCarInset, 0);

    for (const DataNode& box : data["ground"].Items())
        file.ground.push_back(ReadBox(box));
    // Only a missing field brings the default, which reaches 1 unit past the sides and the bottom;
    // an empty list leaves the level without ground.
    if (!data["ground"].Exists())
        file.ground.push_back(Rect::FromMinMax({-1, -file.depth - 1}, {file.width + 1, 0}));
    for (const DataNode& shape : data["rock"].Items())
        file.rocks.push_back(ReadRock(shape));
    for (const DataNode& shape : data["holes"].Items())
        ReadHole(shape, file);

    file.objects = data["objects"].Items();
    for (const DataNode& object : file.objects)
        CheckObject(object, file.Bounds());
    const auto isBooth = [](const DataNode& object) { return object["kind"].As<std::string>() == "shop"; };
    // Exactly one booth in a shop level, and not one elsewhere.
    if (std::ranges::count_if(file.objects, isBooth) != (category == LevelCategoryType::Shop ? 1 : 0))
        data["objects"].Fail("must hold one shop in a shop level, and none in any other");
    if (const DataNode& device = data["device"]; device.Exists()) {
        // Set before the search, since the lambda compares against it by reference.
        file.device = device.As<std::string>();
        const auto isDevice = [&](const DataNode& object) { return object["kind"].As<std::string>() == file.device; };
        if (std::ranges::none_of(file.objects, isDevice))
            device.Fail("must be the kind of one of the level's objects");
    }

    file.solution.beat = data["beat"].Within(0, 30, 0);
    for (const DataNode& stroke : data["solution"].Items())
        file.solution.strokes.push_back(ReadStroke(stroke));
    return file;
}

Rect LevelFile::Bounds() const
{
    // The room under the road keeps the car clear of the banner.
    constexpr float kSky = 11;
    // Half of what the view shows beyond the narrowest level, so a level of that width fills the
    // view exactly.
    constexpr float kWall = (world::kViewWidth - world::kLevelWidth) / 2;
    // The lower of two bottoms wins: the margin under the road, or one view height below the sky.
    // A shallow level is therefore still at least as tall as the view.
    return Rect::FromMinMax({-kWall, std::min(-depth - world::kBelowRoad, kSky - world::kViewHeight)},
                            {width + kWall, kSky});
}

} // namespace content
