#include "tools/levels/Routes.h"

#include "tools/playtest/level/LevelUnderPlay.h"

#include <fmt/format.h>

#include <queue>

using namespace platform;

namespace tools {
namespace {

constexpr float kStep = Terrain::kStep;
/// From the feet to the finger: a dug tunnel's floor lies this far under the stroke.
constexpr float kFloorDepth = 1.6f;
/// The cell's floor gives way under a stroke here, and the prisoner drops on to the tunnel's floor.
constexpr float kCellStroke = -0.8f;

bool IsInside(const Outline& outline, Vec2 point)
{
    bool isInside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            isInside = !isInside;
    }
    return isInside;
}

Outline BoxOutline(const Rect& box)
{
    return {box.Min(), {box.Max().x, box.y}, box.Max(), {box.x, box.Max().y}};
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to)
{
    const Vec2 segment = to - from;
    const float length = glm::dot(segment, segment);
    const float share = length > 0 ? std::clamp(glm::dot(point - from, segment) / length, 0.0f, 1.0f) : 0;
    return glm::distance(from + segment * share, point);
}

/// Whether a prisoner whose feet pass along the way takes the pickup: within reach of its middle.
bool Takes(const std::vector<Vec2>& way, Vec2 pickup)
{
    constexpr float kReach = 1.2f;
    constexpr Vec2 kMiddle(0, 1.1f);
    if (way.size() == 1)
        return glm::distance(way.front() + kMiddle, pickup) < kReach;
    for (size_t i = 1; i < way.size(); ++i)
        if (DistanceToSegment(pickup, way[i - 1] + kMiddle, way[i] + kMiddle) < kReach)
            return true;
    return false;
}

std::string Named(std::string_view kind, Vec2 at)
{
    return fmt::format("the {} of {}", kind, PointText(at));
}

/// A beam from `from` at `degrees`, as far as `length` or a little way into the first ground or rock it meets.
Zone Beam(const Terrain& terrain, const std::string& what, Vec2 from, float degrees, float length)
{
    constexpr float kIntoTheWall = 0.5f;
    constexpr float kBeamMargin = 0.5f;
    const Vec2 direction = Rotated({1, 0}, degrees);
    float reach = 0.5f;
    while (reach < length && terrain.At(from + direction * reach) == Terrain::Cell::Open)
        reach += kStep / 2;
    reach = std::min(reach + kIntoTheWall, length);
    return {Zone::Kind::Hazard, what, from + direction * (reach / 2), {reach / 2, 0}, degrees, 0.3f, kBeamMargin};
}

} // namespace

Terrain::Terrain(Rect area) : area_(area)
{
    columns_ = static_cast<int>(std::ceil(area.width / kStep));
    rows_ = static_cast<int>(std::ceil(area.height / kStep));
    cells_.assign(static_cast<size_t>(columns_ * rows_), Cell::Open);
}

std::pair<int, int> Terrain::IndexOf(Vec2 point) const
{
    return {static_cast<int>(std::floor((point.x - area_.x) / kStep)),
            static_cast<int>(std::floor((point.y - area_.y) / kStep))};
}

Terrain::Cell Terrain::At(Vec2 point) const
{
    const auto [column, row] = IndexOf(point);
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_)
        return Cell::Rock;
    return cells_[static_cast<size_t>(row * columns_ + column)];
}

void Terrain::Set(Vec2 point, Cell cell)
{
    const auto [column, row] = IndexOf(point);
    if (column >= 0 && row >= 0 && column < columns_ && row < rows_)
        cells_[static_cast<size_t>(row * columns_ + column)] = cell;
}

std::vector<Vec2> Terrain::Points() const
{
    std::vector<Vec2> points;
    for (int row = 0; row < rows_; ++row)
        for (int column = 0; column < columns_; ++column)
            points.push_back(area_.Min() + (Vec2(column, row) + 0.5f) * kStep);
    return points;
}

void Terrain::Fill(const Outline& outline, Cell cell)
{
    for (const Vec2 point : Points())
        if (IsInside(outline, point))
            Set(point, cell);
}

void Terrain::Fill(const Rect& box, Cell cell)
{
    Fill(BoxOutline(box), cell);
}

float Zone::Distance(Vec2 point) const
{
    const Vec2 local = glm::abs(Rotated(point - centre, -degrees)) - halfSize;
    return glm::length(glm::max(local, Vec2(0))) + std::min(std::max(local.x, local.y), 0.0f) - radius;
}

LevelView LevelView::Of(const content::LevelFile& file, const Terrain& terrain)
{
    LevelView view{file.width, file.depth, file.cellX, file.roadX, file.carX, {}, {}};
    for (const DataNode& object : file.objects) {
        const std::string kind = object["kind"].As<std::string>();
        const Vec2 at = object["at"].As<Vec2>();
        const std::string what = Named(kind, at);
        const auto zone = [&](Zone::Kind zoneKind, Vec2 centre, Vec2 halfSize, float degrees = 0, float radius = 0) {
            // A body anywhere in the tunnel, which reaches 1.6 to either side of the finger, wakes a drill, and walks
            // into its room where the tunnel opens into it.
            constexpr std::array kMargins{1.0f, 0.3f, 0.5f, 0.2f, 0.0f, 2.0f};
            view.zones.push_back({zoneKind, what, centre, halfSize, degrees, radius,
                                  kMargins.at(static_cast<size_t>(zoneKind)), kind, at});
        };
        if (kind == "prisoner") {
            view.targets.push_back({Target::Kind::Friend, Named("friend", at), at});
        } else if (kind == "key" || kind == "treasure") {
            view.targets.push_back({Target::Kind::Pickup, what, at});
        } else if (kind == "coin" || kind == "goldBar") {
            const Vec2 step = object["step"].Or(Vec2(1.7f, 0));
            for (int index = 0; index < object["count"].Or(1); ++index)
                view.targets.push_back(
                    {Target::Kind::Pickup, Named(kind, at + step * float(index)), at + step * float(index)});
        } else if (kind == "spikes") {
            const float degrees = object["angle"].Or(90.0f);
            const float width = object["width"].Or(3.0f);
            zone(Zone::Kind::Hazard, at + Rotated({0.5f, 0}, degrees), {0.5f, width / 2}, degrees);
        } else if (kind == "saw") {
            zone(Zone::Kind::Hazard, at, {}, 0, object["radius"].Or(1.5f));
        } else if (kind == "blades") {
            zone(Zone::Kind::Hazard, at, {}, 0, object["radius"].Or(3.0f));
        } else if (kind == "laser") {
            view.zones.push_back(Beam(terrain, what, at, object["angle"].Or(180.0f), object["length"].Or(18.0f)));
            std::tie(view.zones.back().entry, view.zones.back().at) = std::pair{kind, at};
        } else if (kind == "camera") {
            constexpr float kRayStep = 8;
            const float middle = object["angle"].Or(270.0f);
            const float sweep = object["sweep"].Or(40.0f);
            for (float degrees = middle - sweep; degrees <= middle + sweep + 0.1f; degrees += kRayStep) {
                view.zones.push_back(Beam(terrain, what, at, degrees, object["length"].Or(18.0f)));
                std::tie(view.zones.back().entry, view.zones.back().at) = std::pair{kind, at};
            }
        } else if (kind == "acid" || kind == "water") {
            const float width = object["width"].Or(5.0f);
            const float depth = object["depth"].Or(kind == "acid" ? 2.0f : 3.5f);
            zone(kind == "acid" ? Zone::Kind::Hazard : Zone::Kind::Water, at - Vec2(0, depth / 2),
                 {width / 2, depth / 2});
        } else if (kind == "policeman") {
            zone(Zone::Kind::Policeman, at + Vec2(0, 1.1f), {2.6f, 1.5f});
        } else if (kind == "trampoline") {
            // Thrown `height` up, they walk on in the air and come down on a ledge a little lower.
            const float side = object["direction"].Or(std::string("Right")) == "Left" ? -1.0f : 1.0f;
            const float height = object["height"].Or(6.0f);
            view.devices.push_back({what, Rect::FromMinMax(at - Vec2(1.5f, 0.5f), at + Vec2(1.5f, 0.6f)),
                                    at + Vec2(2 * side, height - 1)});
        } else if (kind == "fan") {
            constexpr float kAboveTheLedge = 4;
            const float height = object["height"].Or(6.0f);
            view.devices.push_back(
                {what, Rect::FromMinMax(at - Vec2(1.5f, 0.5f), at + Vec2(1.5f, 0.6f)), at + Vec2(1.5f, height)});
            zone(Zone::Kind::Wind, at + Vec2(0, (height + kAboveTheLedge) / 2), {1.5f, (height + kAboveTheLedge) / 2});
        } else if (kind == "ladder") {
            const float side = object["exit"].Or(std::string("Right")) == "Left" ? -1.0f : 1.0f;
            view.devices.push_back({what, Rect::FromMinMax(at - Vec2(0.8f, 0.5f), at + Vec2(0.8f, 0.6f)),
                                    at + Vec2(2.3f * side, object["height"].Or(6.0f))});
        } else if (kind == "pipe") {
            view.devices.push_back(
                {what, Rect::FromCenter(at, Vec2(2.4f)), object["to"].As<Vec2>() - Vec2(0, 0.6f), true});
        } else if (kind == "drill") {
            // The planner does not foresee where a drill bores on to, through bricks and into whatever lies behind
            // them, acid too; so it wakes none, as a cautious player would not wake one without seeing where it leads.
            // A bomb blows where it is, and hurts nobody.
            zone(Zone::Kind::Drill, at, {}, 0, object["sense"].Or(2.5f));
            if (object["room"].Or(true))
                zone(Zone::Kind::Drill, at - Rotated({1, 0}, object["angle"].Or(0.0f)), Vec2(2));
        } else if (kind == "changer") {
            const Vec2 size = object["size"].Or(Vec2(1.6f, 3));
            zone(Zone::Kind::Device, at + Vec2(0, size.y / 2), size / 2.0f);
            view.zones.back().turnsTo = object["direction"].Or(std::string("left")) == "right" ? 1.0f : -1.0f;
        }
    }
    view.targets.push_back({Target::Kind::Car, "the car", {std::max(file.roadX, 0.0f), -file.depth}});
    return view;
}

RoutePlanner::RoutePlanner(LevelView view, std::uint64_t seed, bool followsSigns)
    : view_(std::move(view)), random_(seed), followsSigns_(followsSigns)
{
    constexpr float kLikelyPickup = 0.85f;
    for (const Target& target : view_.targets)
        if (target.kind != Target::Kind::Pickup || random_.Value() < kLikelyPickup)
            pending_.push_back(target);
    for (Vec3& wave : waves_)
        wave = {Rotated({random_.Range(0.35f, 0.8f), 0}, random_.Range(0.0f, 360.0f)), random_.Range(0.0f, 6.3f)};
}

void RoutePlanner::Skip(const std::string& what)
{
    std::erase_if(pending_, [&](const Target& target) { return target.what == what; });
}

float RoutePlanner::Preference(Vec2 point) const
{
    float dislike = 0;
    for (const Vec3& wave : waves_)
        dislike += 0.15f * (1 + std::sin(glm::dot(Vec2(wave), point) + wave.z));
    return dislike;
}

bool RoutePlanner::IsDangerous(Vec2 feet, bool allowsPoliceman) const
{
    for (const Zone& zone : view_.zones) {
        // Water is no danger, only slow: see `FindWay`.
        if ((allowsPoliceman && zone.kind == Zone::Kind::Policeman) || zone.kind == Zone::Kind::Water ||
            zone.kind == Zone::Kind::Wind || (followsSigns_ && zone.turnsTo != 0))
            continue;
        for (const float height : {0.2f, 1.1f, 2.0f})
            if (zone.Distance(feet + Vec2(0, height)) < zone.margin)
                return true;
    }
    return false;
}

bool RoutePlanner::IsStandable(const Terrain& terrain, Vec2 feet, bool allowsPoliceman, bool keepsHeadroom) const
{
    if (feet.x < 0.6f || feet.x > view_.width - 0.6f || feet.y < -view_.depth - 0.1f)
        return false;
    for (const float height : {0.25f, 0.75f, 1.25f, 1.75f})
        for (const float side : {-0.5f, 0.0f, 0.5f})
            if (terrain.At(feet + Vec2(side, height)) == Terrain::Cell::Rock)
                return false;
    // Where the finger makes the floor, a roof of rock must clear the head by as much as a stroke may come out higher
    // than it was aimed: a roof of 2 stops a prisoner, and a finger misses by up to 0.4. The row of the grid over the
    // head is clear of rock where the rock begins about 2.5 over the feet or higher.
    constexpr float kHeadroom = 2.5f;
    if (keepsHeadroom && terrain.At(feet) == Terrain::Cell::Earth)
        for (const float side : {-0.5f, 0.0f, 0.5f})
            if (terrain.At(feet + Vec2(side, kHeadroom)) == Terrain::Cell::Rock)
                return false;
    return !IsDangerous(feet, allowsPoliceman);
}

std::vector<Vec2> RoutePlanner::FindWay(const Terrain& terrain, Vec2 start, const Target& target) const
{
    struct Move {
        int dx, dy;
        bool needsFloor;
        bool needsEarth;
    };
    // A prisoner walks right, up slopes of less than 38 degrees, and down anything; it goes left only by sliding down
    // a steep shaft. In the air it only falls, drifting a little on its way.
    constexpr std::array<Move, 9> kMoves{{{1, 0, true, false},
                                          {2, 1, true, false},
                                          {1, -1, false, false},
                                          {2, -1, false, false},
                                          {1, -2, false, false},
                                          {0, -1, false, false},
                                          {-1, -2, true, true},
                                          {-1, -1, true, true},
                                          {3, 1, true, false}}};
    const auto isGoal = [&](Vec2 feet) {
        switch (target.kind) {
        case Target::Kind::Friend:
            return std::abs(feet.y - target.point.y) <= 0.6f && std::abs(feet.x - target.point.x) <= 1.5f;
        case Target::Kind::Pickup:
            return Takes({feet}, target.point);
        case Target::Kind::Car:
            return feet.y <= -view_.depth + 0.6f && feet.x >= target.point.x + 0.5f;
        }
        return false;
    };
    const Vec2 aim = target.kind == Target::Kind::Car ? Vec2(view_.carX - 2, -view_.depth) : target.point;

    const Rect area = terrain.Area();
    const int columns = static_cast<int>(std::ceil(area.width / kStep));
    const int rows = static_cast<int>(std::ceil(area.height / kStep));
    const auto pointOf = [&](int column, int row) { return area.Min() + (Vec2(column, row) + 0.5f) * kStep; };
    const auto snap = [&](Vec2 point) {
        return std::pair{std::clamp(static_cast<int>(std::floor((point.x - area.x) / kStep)), 0, columns - 1),
                         std::clamp(static_cast<int>(std::floor((point.y - area.y) / kStep)), 0, rows - 1)};
    };

    // A cautious player keeps clear of policemen and leaves headroom under rock; where that finds no way, they dare
    // the one and then the other.
    for (const auto [allowsPoliceman, keepsHeadroom] :
         {std::pair{false, true}, std::pair{true, true}, std::pair{false, false}, std::pair{true, false}}) {
        // A state is where the feet are, the move that brought them there (or none) and which way they face.
        constexpr int kMovesAndNone = static_cast<int>(kMoves.size()) + 1;
        constexpr int kDirections = kMovesAndNone * 2;
        const auto stateOf = [&](int column, int row, int move, bool facesLeft) {
            return (static_cast<size_t>(row) * columns + column) * kDirections + move + (facesLeft ? kMovesAndNone : 0);
        };
        std::vector<float> cost(static_cast<size_t>(columns * rows * kDirections), std::numeric_limits<float>::max());
        std::vector<size_t> cameFrom(cost.size(), std::numeric_limits<size_t>::max());
        // Reached by a device that carried them past the pickup sought.
        std::vector<bool> isCarriedPast(cost.size(), false);
        // Reached by a device from the state it came from.
        std::vector<bool> isCarried(cost.size(), false);
        using Entry = std::pair<float, size_t>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        const auto [startColumn, startRow] = snap(start);
        const size_t first = stateOf(startColumn, startRow, kMovesAndNone - 1, facesLeft_);
        cost[first] = 0;
        open.emplace(0, first);
        while (!open.empty()) {
            const auto [estimate, state] = open.top();
            open.pop();
            const int direction = static_cast<int>(state % kDirections % kMovesAndNone);
            const bool facesLeft = state % kDirections >= kMovesAndNone;
            const int column = static_cast<int>(state / kDirections % columns);
            const int row = static_cast<int>(state / kDirections / columns);
            const Vec2 feet = pointOf(column, row);
            if (estimate > cost[state] + glm::distance(feet, aim) * 0.7f + 0.01f)
                continue;
            if (isGoal(feet) || isCarriedPast[state]) {
                std::vector<Vec2> way;
                const auto pointOfState = [&](size_t at) {
                    const size_t cell = at / kDirections;
                    return pointOf(static_cast<int>(cell % columns), static_cast<int>(cell / columns));
                };
                for (size_t at = state; at != std::numeric_limits<size_t>::max(); at = cameFrom[at]) {
                    way.push_back(pointOfState(at));
                    // A device lifts them first and sets them down to the side after, and a finger follows it so.
                    if (isCarried[at])
                        way.emplace_back(pointOfState(cameFrom[at]).x, way.back().y);
                }
                std::ranges::reverse(way);
                way.front() = start;
                return way;
            }
            // Whoever steps into a device goes where it takes them, and nowhere else.
            const auto device = std::ranges::find_if(
                view_.devices, [&](const Device& candidate) { return candidate.entry.Contains(feet); });
            if (device != view_.devices.end()) {
                const auto [exitColumn, exitRow] = snap(device->exit);
                const Vec2 exit = pointOf(exitColumn, exitRow);
                const size_t nextState = stateOf(exitColumn, exitRow, kMovesAndNone - 1, facesLeft);
                const float step = glm::distance(feet, exit) * 0.3f;
                if (IsStandable(terrain, exit, allowsPoliceman, keepsHeadroom) &&
                    cost[state] + step < cost[nextState]) {
                    cost[nextState] = cost[state] + step;
                    cameFrom[nextState] = state;
                    isCarriedPast[nextState] = target.kind == Target::Kind::Pickup && Takes({feet, exit}, target.point);
                    isCarried[nextState] = true;
                    open.emplace(cost[nextState] + glm::distance(exit, aim) * 0.7f, nextState);
                }
                continue;
            }
            // A swimmer goes forward and sinks, and climbs out only where something lifts it.
            const bool isSwimming = std::ranges::any_of(view_.zones, [&](const Zone& zone) {
                return zone.kind == Zone::Kind::Water && zone.Distance(feet + Vec2(0, 0.3f)) < 0;
            });
            const bool hasFloor = terrain.At(feet - Vec2(0, kStep)) != Terrain::Cell::Open && !isSwimming;
            const bool isInEarth = terrain.At(feet) == Terrain::Cell::Earth;
            for (int index = 0; index < std::ssize(kMoves); ++index) {
                // Facing left, every move is the mirror of the one facing right.
                Move move = kMoves[static_cast<size_t>(index)];
                const bool swims = isSwimming && move.dy <= 0 && move.dx >= 0 && move.dx + move.dy >= -1;
                if (facesLeft)
                    move.dx = -move.dx;
                if (!swims && ((move.needsFloor && !hasFloor) || (move.needsEarth && !isInEarth) ||
                               (!hasFloor && !isInEarth && move.dy > -1)))
                    continue;
                const int nextColumn = column + move.dx;
                const int nextRow = row + move.dy;
                if (nextColumn < 0 || nextRow < 0 || nextColumn >= columns || nextRow >= rows)
                    continue;
                const Vec2 next = pointOf(nextColumn, nextRow);
                if (!IsStandable(terrain, next, allowsPoliceman, keepsHeadroom) ||
                    !IsStandable(terrain, (feet + next) / 2.0f, allowsPoliceman, keepsHeadroom))
                    continue;
                const float length = glm::distance(feet, next);
                const bool digs = terrain.At(next) == Terrain::Cell::Earth;
                float step = length * (digs ? 1.0f : 0.7f) * (isSwimming ? 2.0f : 1.0f) * (1 + Preference(next));
                if (direction != index && direction != kMovesAndNone - 1)
                    step += 0.6f;
                if (allowsPoliceman && IsDangerous(next, false))
                    step += 5;
                // A sign turns whoever walks into it to face its way.
                bool turnsLeft = facesLeft;
                if (followsSigns_)
                    for (const Zone& zone : view_.zones)
                        if (zone.turnsTo != 0 && zone.Distance(next + Vec2(0, 1)) < 0)
                            turnsLeft = zone.turnsTo < 0;
                const size_t nextState = stateOf(nextColumn, nextRow, index, turnsLeft);
                if (cost[state] + step < cost[nextState]) {
                    cost[nextState] = cost[state] + step;
                    cameFrom[nextState] = state;
                    isCarried[nextState] = isCarriedPast[nextState] = false;
                    open.emplace(cost[nextState] + glm::distance(next, aim) * 0.7f, nextState);
                }
            }
        }
    }
    return {};
}

std::vector<Vec2> FingerPath(const std::vector<Vec2>& points)
{
    if (points.size() < 3)
        return points;
    // Keeps the corners: where the way turns by more than a finger would draw straight through.
    constexpr float kTolerance = 0.4f;
    std::vector<bool> keep(points.size(), false);
    keep.front() = keep.back() = true;
    std::vector<std::pair<size_t, size_t>> spans{{0, points.size() - 1}};
    while (!spans.empty()) {
        const auto [from, to] = spans.back();
        spans.pop_back();
        float farthest = 0;
        size_t corner = from;
        const Vec2 line = points[to] - points[from];
        for (size_t i = from + 1; i < to; ++i) {
            const Vec2 offset = points[i] - points[from];
            const float length = glm::length(line);
            const float distance =
                length > 0 ? std::abs(line.x * offset.y - line.y * offset.x) / length : glm::length(offset);
            if (distance > farthest)
                std::tie(farthest, corner) = std::pair{distance, i};
        }
        if (farthest > kTolerance) {
            keep[corner] = true;
            spans.emplace_back(from, corner);
            spans.emplace_back(corner, to);
        }
    }
    std::vector<Vec2> corners;
    for (size_t i = 0; i < points.size(); ++i)
        if (keep[i])
            corners.push_back(points[i]);
    // A finger rounds each corner a little.
    std::vector<Vec2> rounded{corners.front()};
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        rounded.push_back(
            glm::mix(corners[i], corners[i - 1], std::min(0.5f / glm::distance(corners[i], corners[i - 1]), 0.4f)));
        rounded.push_back(
            glm::mix(corners[i], corners[i + 1], std::min(0.5f / glm::distance(corners[i], corners[i + 1]), 0.4f)));
    }
    rounded.push_back(corners.back());
    return rounded;
}

content::Stroke RoutePlanner::Draw(std::vector<Vec2> feet, bool isFirst)
{
    constexpr float kLongestMiss = 0.4f;
    constexpr float kShortestMiss = 0.1f;
    constexpr float kSlowest = 7;
    constexpr float kFastest = 10;
    constexpr float kSpacing = 0.4f;
    if (isFirst)
        feet.front() = {view_.cellX, kCellStroke - kFloorDepth};

    std::vector<Vec2> aimed = FingerPath(feet);
    for (Vec2& point : aimed)
        point.y += kFloorDepth;
    // Off by a few tenths where it ends, less where it begins, and wavering on the way.
    const Vec2 endMiss = Rotated({random_.Range(kShortestMiss, kLongestMiss), 0}, random_.Range(0.0f, 360.0f));
    const Vec2 startMiss = random_.InsideUnitCircle() * kShortestMiss;
    const float waver = random_.Range(0.05f, 0.2f);
    const float wavelength = random_.Range(3.0f, 7.0f);
    const float phase = random_.Range(0.0f, 6.3f);

    content::Stroke stroke{.path = aimed};
    const float length = stroke.Length();
    std::vector<Vec2> drawn;
    const int samples = std::max(static_cast<int>(length / kSpacing), 1);
    for (int sample = 0; sample <= samples; ++sample) {
        const float share = static_cast<float>(sample) / samples;
        const Vec2 point = stroke.PointAt(share);
        const Vec2 ahead =
            stroke.PointAt(std::min(share + 0.01f, 1.0f)) - stroke.PointAt(std::max(share - 0.01f, 0.0f));
        const Vec2 across = glm::length(ahead) > 0 ? Vec2(-ahead.y, ahead.x) / glm::length(ahead) : Vec2(0);
        const float sway = waver * std::sin(share * length / wavelength * 6.283f + phase) * std::sin(share * 3.1416f);
        drawn.push_back(point + glm::mix(startMiss, endMiss, share) + across * sway);
    }
    if (isFirst)
        drawn.front() = {view_.cellX, kCellStroke};
    stroke.path = drawn;
    stroke.seconds = std::max(stroke.Length() / random_.Range(kSlowest, kFastest), 0.2f);
    return stroke;
}

std::optional<Leg> RoutePlanner::Next(const Terrain& terrain, Vec2 feet, bool isFirst)
{
    const Vec2 start = isFirst ? Vec2(view_.cellX, kCellStroke - kFloorDepth) : feet;
    // The nearest of what is still wanted, friends before pickups; the car once nothing else can be reached.
    std::optional<Leg> best;
    float bestCost = std::numeric_limits<float>::max();
    std::vector<std::string> unreachable;
    for (const Target& target : pending_) {
        if (target.kind == Target::Kind::Car)
            continue;
        std::vector<Vec2> way = FindWay(terrain, start, target);
        if (way.empty()) {
            unreachable.push_back(target.what);
            continue;
        }
        float cost = 0;
        for (size_t i = 1; i < way.size(); ++i)
            cost += glm::distance(way[i - 1], way[i]);
        if (target.kind == Target::Kind::Friend)
            cost /= 2;
        if (cost < bestCost) {
            bestCost = cost;
            best = Leg{target, {}, std::move(way)};
        }
    }
    for (const std::string& what : unreachable)
        Skip(what);
    if (!best) {
        const auto car = std::ranges::find(pending_, Target::Kind::Car, &Target::kind);
        if (car == pending_.end())
            return std::nullopt;
        std::vector<Vec2> way = FindWay(terrain, start, *car);
        if (way.empty())
            return std::nullopt;
        best = Leg{*car, {}, std::move(way)};
        isBoundForCar_ = true;
    }
    // A pipe takes them out of reach of the finger: the leg ends at its mouth, and the next begins where they come out.
    const auto mouth = std::ranges::find_if(best->feet, [&](Vec2 point) {
        return std::ranges::any_of(
            view_.devices, [&](const Device& device) { return device.endsLeg && device.entry.Contains(point); });
    });
    if (mouth != best->feet.end() && mouth + 1 != best->feet.end())
        best->feet.erase(mouth + 1, best->feet.end());
    else if (best->target.kind != Target::Kind::Car)
        Skip(best->target.what);
    // Whatever the way passes on the way is taken too.
    std::erase_if(pending_, [&](const Target& target) {
        return target.kind == Target::Kind::Pickup && Takes(best->feet, target.point);
    });
    best->stroke = Draw(best->feet, isFirst);
    return best;
}

} // namespace tools
