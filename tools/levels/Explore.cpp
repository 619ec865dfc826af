#include "tools/levels/Explore.h"

#include "game/level/LevelBase.h"
#include "game/level/camera/CameraManager.h"
#include "game/level/characters/BaseCharacter.h"
#include "game/level/characters/BaseCharactersGroup.h"
#include "game/level/characters/DirectableCharacter.h"
#include "game/level/characters/fights/Policeman.h"
#include "game/level/digging/RegionGenerator.h"
#include "game/level/input/TouchManager.h"
#include "game/level/objects/obstacles/BaseObstacle.h"
#include "game/shell/managers/IGameManager.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render/Graphics.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/TemporaryFolder.h"
#include "tools/levels/Trial.h"
#include "tools/playtest/level/LevelUnderPlay.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <map>
#include <set>

using namespace game;

namespace tools {
namespace {

using Path = std::filesystem::path;
using level::BaseCharacter;

constexpr float kFloorDepth = 1.6f;
/// Prisoners who stop this much short of the end of the way dug for them have stalled...
constexpr float kShortOfTheEnd = 1.5f;
/// ...unless they are this far from it, which is off it...
constexpr float kOffTheWay = 1.5f;
/// ...and beside it up to this far, as in a pit or a room that its tunnel opened: the tunnel reaches 3.5 over its
/// floor.
constexpr float kBesideTheWay = 4;
/// The round end that the finger's last point digs: the tunnel's half width, and the keel's faces on its sides. Its
/// floor lies this much lower than the point or more.
constexpr float kRoundEnd = 1.9f;
constexpr float kRoundEndFloor = 0.6f;
/// What the finger cannot dig besides rock, wherever it has gone.
constexpr std::array kSolidEntries{"wall", "box", "boulder", "collapsingFloor"};
/// What lies loose in the way, until it is dug free or blown up.
constexpr std::array<std::string_view, 3> kLooseEntries{"boulder", "box", "bomb"};
constexpr int kMostLegs = 14;
/// One who gets less far than this over the last seconds stands still.
constexpr float kLeastProgress = 0.5f;
/// A level without a beat is started after up to this many seconds, as a player starts it whenever.
constexpr float kLongestDelay = 2.1f;

/// A copy of the level file that has no solution, with the same folder and file names, so that the game places and
/// dresses it as it does the original.
Path WithoutSolution(const Path& level, const Path& folder)
{
    nlohmann::ordered_json data = nlohmann::ordered_json::parse(std::ifstream(level));
    data.erase("solution");
    const Path copy = folder / std::filesystem::absolute(level).parent_path().filename() / level.filename();
    std::filesystem::create_directories(copy.parent_path());
    std::ofstream(copy) << data.dump(2);
    return copy;
}

/// How a player reads what blocks the way. Where the cautious reading finds no way to the car, a bolder player digs
/// loose things and cracked slabs free, or out from under them, and blows up bricks where the level gives a bomb for
/// them; then walks into the signs that turn the way on; then passes the hazards that come and go between their
/// sweeps; and last wakes the drills, though it cannot tell where they bore on to.
struct Reading {
    bool digsFree = false;
    bool followsSigns = false;
    bool timesHazards = false;
    bool wakesDrills = false;
};
constexpr std::array kReadings{
    Reading{}, Reading{.digsFree = true}, Reading{.digsFree = true, .followsSigns = true},
    Reading{.digsFree = true, .followsSigns = true, .timesHazards = true},
    Reading{.digsFree = true, .followsSigns = true, .timesHazards = true, .wakesDrills = true}};

/// The ground as it is now: what is dug, what is rock, what is open. What a player reading it `digsFree` gets out of
/// the way counts as earth.
Terrain Survey(const level::LevelBase& level, const content::LevelFile& file, Reading reading = {})
{
    Terrain terrain(Rect::FromMinMax({-1, -file.depth - 1.5f}, {file.width + 1, 3}));
    const std::vector<Vec2> points = terrain.Points();
    for (const level::RegionGenerator* region : level.GetObject().GetAllInChildren<level::RegionGenerator>()) {
        const level::DensityMap& map = region->Map();
        const Vec2 bottomLeft =
            Vec2(region->GetTransform().Position()) - Vec2(map.Width() - 1, map.Height() - 1) * map.Spacing() / 2.0f;
        for (const Vec2 point : points) {
            const glm::ivec2 node = glm::round((point - bottomLeft) / map.Spacing());
            if (node.x >= 0 && node.y >= 0 && node.x < map.Width() && node.y < map.Height() &&
                map.At(node.x, node.y) >= level::DensityMap::kIsoLevel)
                terrain.Set(point, Terrain::Cell::Earth);
        }
    }
    for (const Outline& rock : file.rocks)
        terrain.Fill(rock, Terrain::Cell::Rock);
    const bool hasBomb = std::ranges::any_of(level.GetTransform().Children(),
                                             [](const Transform* entry) { return entry->Name() == "bomb"; });
    for (const Transform* entry : level.GetTransform().Children()) {
        if (std::ranges::find(kSolidEntries, entry->Name()) == kSolidEntries.end())
            continue;
        const bool isInTheWay = !reading.digsFree || (entry->Name() == "wall" && !hasBomb);
        for (const Collider2D* collider : entry->GetObject().GetAllInChildren<Collider2D>())
            if (!collider->IsTrigger() && collider->IsActiveAndEnabled())
                terrain.Fill(collider->WorldBounds(), isInTheWay ? Terrain::Cell::Rock : Terrain::Cell::Earth);
    }
    // The prison's walls stand on the ground beside the cell, so that a way out of the top of the ground there runs a
    // prisoner's head into them: the route keeps his shoulders' width from them. Its floor gives way, and its pieces
    // are no walls.
    constexpr Vec2 kShoulders{0.75f, 0.5f};
    for (const Transform* entry : level.GetTransform().Children())
        if (entry->Name() == "Prison")
            for (const Transform* part : entry->Children())
                if (const Collider2D* wall = part->GetObject().Get<Collider2D>(); wall && part->Name() == "Wall") {
                    const Rect bounds = wall->WorldBounds();
                    terrain.Fill(Rect::FromMinMax(bounds.Min() - kShoulders, bounds.Max() + Vec2(kShoulders.x, 0)),
                                 Terrain::Cell::Rock);
                }
    for (const Vec2 point : points)
        if (point.x < 0 || point.x > file.width || point.y < -file.depth)
            terrain.Set(point, Terrain::Cell::Rock);
    return terrain;
}

std::vector<BaseCharacter*> Members()
{
    std::vector<BaseCharacter*> members;
    if (const level::LevelBase* level = FindLevel(); level && level->CharactersGroup())
        for (const auto& character : level->CharactersGroup()->Characters())
            if (character && !character->IsDead())
                members.push_back(character.Get());
    return members;
}

/// How far along the way a point is, and how far from it.
std::pair<float, float> Along(const std::vector<Vec2>& way, Vec2 point)
{
    float travelled = 0;
    float best = glm::distance(way.front(), point);
    float bestAlong = 0;
    for (size_t i = 1; i < way.size(); ++i) {
        const Vec2 segment = way[i] - way[i - 1];
        const float length = glm::length(segment);
        const float share =
            length > 0 ? std::clamp(glm::dot(point - way[i - 1], segment) / (length * length), 0.0f, 1.0f) : 0;
        const float distance = glm::distance(way[i - 1] + segment * share, point);
        if (distance < best)
            std::tie(best, bestAlong) = std::pair{distance, travelled + share * length};
        travelled += length;
    }
    return {bestAlong, best};
}

float LengthOf(const std::vector<Vec2>& way)
{
    float length = 0;
    for (size_t i = 1; i < way.size(); ++i)
        length += glm::distance(way[i - 1], way[i]);
    return length;
}

/// The name of the level file's entry that made the collider's object, or "ground" and "rock".
std::string EntryOf(const Collider2D& collider)
{
    const level::LevelBase* level = FindLevel();
    const Transform* entry = &collider.GetObject().GetTransform();
    while (entry->Parent() && (!level || entry->Parent() != &level->GetTransform()))
        entry = entry->Parent();
    if (collider.GetObject().Layer() == Layers::kGround)
        return "earth";
    return entry->Name();
}

struct InFront {
    std::string what;
    bool isOnPurpose = false;
};

/// The hazards, beams and policemen as they are now: what has been beaten, blown up or switched off is gone, and a
/// beam reaches as far as the ground lets it now.
std::vector<Zone> LiveZones(const content::LevelFile& file, const Terrain& now)
{
    const level::LevelBase& level = CurrentLevel();
    std::vector<Vec2> policemen;
    for (const level::Policeman* policeman : level.GetObject().GetAllInChildren<level::Policeman>())
        if (!policeman->GetObject().IsBeingDestroyed())
            policemen.push_back(policeman->GetTransform().Position());
    const auto isThere = [&](const Zone& zone) {
        // A policeman stands where he was put, a little lower or higher on his plate.
        constexpr float kNear = 1.5f;
        if (zone.kind == Zone::Kind::Policeman)
            return std::ranges::any_of(policemen, [&](Vec2 at) { return glm::distance(at, zone.at) < kNear; });
        return std::ranges::any_of(level.GetTransform().Children(), [&](const Transform* entry) {
            const level::BaseObstacle* obstacle = entry->GetObject().GetInChildren<level::BaseObstacle>();
            return entry->Name() == zone.entry && entry->GetObject().IsActiveInHierarchy() &&
                   !entry->GetObject().IsBeingDestroyed() && glm::distance(Vec2(entry->Position()), zone.at) < kNear &&
                   !(obstacle && obstacle->IsKilled());
        });
    };
    // A beam is where it shines now, as far as what it meets first: a camera's where it looks now.
    const auto isBeam = [](std::string_view entry) { return entry == "laser" || entry == "camera"; };
    std::vector<Zone> zones = LevelView::Of(file, now).zones;
    std::erase_if(zones, [&](const Zone& zone) { return isBeam(zone.entry) || !isThere(zone); });
    for (const Transform* entry : level.GetTransform().Children()) {
        const level::BaseObstacle* obstacle = entry->GetObject().GetInChildren<level::BaseObstacle>();
        if (!isBeam(entry->Name()) || entry->GetObject().IsBeingDestroyed() || (obstacle && obstacle->IsKilled()))
            continue;
        // The beam's line is drawn in the world.
        for (const LineRenderer* beam : entry->GetObject().GetAllInChildren<LineRenderer>()) {
            const Vec2 from = beam->Point(0);
            const Vec2 to = beam->Point(1);
            const Vec2 along = to - from;
            constexpr float kBeamRadius = 0.3f;
            zones.push_back({.kind = Zone::Kind::Hazard,
                             .what = fmt::format("the {} of {}", entry->Name(), PointText(entry->Position())),
                             .centre = (from + to) / 2.0f,
                             .halfSize = {glm::length(along) / 2, 0},
                             .degrees = glm::degrees(std::atan2(along.y, along.x)),
                             .radius = kBeamRadius,
                             .entry = entry->Name(),
                             .at = entry->Position()});
        }
    }
    return zones;
}

/// What stops a standing prisoner: something that a player sees there and would dig him free of, or anything else,
/// which is a stall. Earth and rock are never such a stop: where the finger's way went on past them, he was left.
InFront WhatIsInFront(const BaseCharacter& prisoner, const std::vector<Zone>& zones)
{
    const Vec2 feet = prisoner.Position();
    Vec2 ahead(1, 0);
    if (const auto* walker = dynamic_cast<const level::DirectableCharacter*>(&prisoner))
        if (walker->CurrentDirection() != Vec2(0))
            ahead = walker->CurrentDirection();

    if (!prisoner.IsMoveAllowed())
        return {"a stopper", true};
    // A fight holds back those who come up behind it, as far as the policeman's blocker and the queue reach.
    constexpr float kFightReach = 6;
    if (const level::LevelBase* level = FindLevel(); level && level->HasActiveFights())
        for (const level::Policeman* policeman : level->GetObject().GetAllInChildren<level::Policeman>())
            if (policeman->Opponent() && glm::distance(Vec2(policeman->GetTransform().Position()), feet) < kFightReach)
                return {"a fight", true};
    // A hazard is within reach where he would walk into it straight away, with nothing between them: one behind a
    // crate or a lip is not what stops him.
    constexpr LayerMask kSolids = ~Layers::Mask(Layers::kCharacter, Layers::kWater, Layers::kIgnoreRays, Layers::kUi);
    for (const Zone& zone : zones) {
        if (zone.kind != Zone::Kind::Hazard && zone.kind != Zone::Kind::Policeman)
            continue;
        const float reach = zone.kind == Zone::Kind::Policeman ? 2.5f : 2;
        for (float forward = 0; forward <= reach; forward += 0.5f)
            for (const float height : {0.2f, 1.1f, 2.0f}) {
                if (zone.Distance(feet + ahead * forward + Vec2(0, height)) >= 0.6f)
                    continue;
                const Vec2 from = feet + Vec2(0, height) - ahead * 0.2f;
                const auto between = Physics2D::Raycast(from, ahead, forward + 0.2f, ContactFilter2D::Solids(kSolids));
                if (!between || EntryOf(*between->collider) == zone.entry)
                    return {(zone.kind == Zone::Kind::Policeman ? "a fight with " : "") + zone.what, true};
            }
    }

    constexpr float kEnvelope = 2.4f;
    constexpr float kRise = 0.15f;
    float lip = 0;
    std::string lipWhat;
    for (float height = kRise; height <= kEnvelope + 0.01f; height += kRise) {
        const auto hit =
            Physics2D::Raycast(feet + Vec2(0, height) - ahead * 0.2f, ahead, 1.5f, ContactFilter2D::Solids(kSolids));
        if (!hit)
            break;
        lip = height;
        lipWhat = EntryOf(*hit->collider);
    }
    if (lip > 0) {
        // Bricks are there to be blown up, and a loose thing that stands in front of him taller than his keel steps
        // over is there to be dug free: a player sees both. One that he could step over, or that hangs over him, is
        // no such stop, and nor is any earth or rock.
        constexpr float kStep = 0.75f;
        const float height = lip + kRise / 2;
        if (lipWhat == "wall")
            return {fmt::format("a closed way ({})", lipWhat), true};
        if (std::ranges::find(kLooseEntries, lipWhat) != kLooseEntries.end() && height > kStep)
            return {fmt::format("a {} {:.1f} high that blocks the way", lipWhat, height), true};
        if (lip >= kEnvelope)
            return {fmt::format("a wall of {} higher than the tunnel", lipWhat), false};
        return {fmt::format("a lip of {} {:.1f} high", lipWhat, height), false};
    }
    // A roof that comes down below the top of the head stops them as a lip does.
    constexpr float kHead = 2;
    for (float height = 1.1f; height <= kHead + 0.01f; height += kRise)
        if (const auto hit = Physics2D::Raycast(feet + Vec2(0, height) - ahead * 0.2f, ahead, 1.5f,
                                                ContactFilter2D::Solids(kSolids)))
            return {fmt::format("a roof of {} {:.1f} over the floor", EntryOf(*hit->collider), height), false};
    const auto floorAt = [&](float forward) {
        return Physics2D::Raycast(feet + ahead * forward + Vec2(0, 0.4f), {0, -1}, 8, ContactFilter2D::Solids(kSolids));
    };
    constexpr float kAhead = 0.9f;
    const auto floor = floorAt(kAhead);
    if (!floor || floor->distance > 1.2f)
        return {floor ? fmt::format("the edge of a drop of {:.1f}", floor->distance - 0.4f) : "the edge of a deep drop",
                false};
    const auto under = floorAt(0);
    const float fall = under ? floor->distance - under->distance : 0;
    if (std::abs(fall) > 0.15f)
        return {fmt::format("nothing in the way, on a floor that {} {:.0f} degrees", fall > 0 ? "falls" : "rises",
                            glm::degrees(std::atan2(std::abs(fall), kAhead))),
                false};
    return {"nothing in the way, on a level floor", false};
}

/// One who stands still off the way that the group was led on by, short of its end, with nothing there that stops
/// him on purpose: left behind, unless he walks on later.
struct LeftBehind {
    platform::Ref<BaseCharacter> prisoner;
    Vec2 position{0};
    std::string inFront;
    float offTheWay = 0;
};

/// Where the next leg begins, and what this one left behind.
struct Judgement {
    std::optional<Stall> stall;
    std::vector<LeftBehind> behind;
    int inAir = 0;
    Vec2 front{0};
};

/// Whom a prisoner waits behind: a friend just ahead of it, whom its queue rays see.
const BaseCharacter* InFrontOf(const BaseCharacter& prisoner, const std::vector<BaseCharacter*>& members)
{
    // The rays reach 1 from the middle of the body, 0.6 and 1.6 over the feet, and meet a body 1.5 wide and 2 tall: one
    // whose feet stand up to 1.4 lower, as on a floor below a step, or 1.6 higher. Two who overlap stand together,
    // though the rays start inside the one ahead and see nothing.
    constexpr float kQueueGap = 1.9f;
    constexpr float kBelow = 1.5f;
    constexpr float kAbove = 1.7f;
    Vec2 ahead(1, 0);
    if (const auto* walker = dynamic_cast<const level::DirectableCharacter*>(&prisoner))
        if (walker->CurrentDirection() != Vec2(0))
            ahead = walker->CurrentDirection();
    const BaseCharacter* nearest = nullptr;
    float nearestGap = kQueueGap;
    for (const BaseCharacter* other : members) {
        const Vec2 offset = Vec2(other->Position()) - Vec2(prisoner.Position());
        const float gap = glm::dot(offset, ahead);
        if (other != &prisoner && gap > 0 && gap <= nearestGap && offset.y > -kBelow && offset.y < kAbove)
            std::tie(nearest, nearestGap) = std::pair{other, gap};
    }
    return nearest;
}

/// Whether the head of a queue that stands at `front` is with a friend whom the leg was drawn to fetch and who has
/// joined them: the way ends at his seat, and the head stands by it. A player draws on from there, though the
/// finger's tip ran on into the far wall of his room, or a view that moved under it dug the way in below his floor.
bool IsWithAFriendFetched(const std::vector<Vec2>& way, const LevelView& view, Vec2 front)
{
    // He wakes for one who comes within 2.6 on his floor, or 3 under him.
    constexpr float kBeside = 3;
    const auto all = CurrentLevel().GetObject().GetAllInChildren<BaseCharacter>();
    return std::ranges::any_of(view.targets, [&](const Target& target) {
        const auto isSitting = [&](const BaseCharacter* character) {
            return character->IsAlone() && glm::distance(Vec2(character->Position()), target.point) < 1;
        };
        return target.kind == Target::Kind::Friend && glm::distance(way.back(), target.point) <= kBeside &&
               glm::distance(front, target.point) <= kBeside && std::ranges::none_of(all, isSitting);
    });
}

/// Where the prisoners walk on the way that the finger dug: under it by the depth of the floor.
std::vector<Vec2> FloorOf(std::vector<Vec2> stroke)
{
    for (Vec2& point : stroke)
        point.y -= kFloorDepth;
    return stroke;
}

/// How far each prisoner got over the last seconds of play, by where his feet were in each frame.
using Progress = std::function<float(const BaseCharacter&)>;

/// Judges where the prisoners stand after the last of the legs `dug`, each the way that the finger dug, among the
/// hazards, beams and policemen that are there now.
Judgement Judge(const std::vector<std::vector<Vec2>>& dug, const LevelView& view, const std::vector<Zone>& zones,
                const Progress& progress, int leg)
{
    const std::vector<Vec2>& stroke = dug.back();
    const std::vector<Vec2> way = FloorOf(stroke);
    const float end = LengthOf(way);
    std::vector<std::vector<Vec2>> earlier;
    for (size_t i = 0; i + 1 < dug.size(); ++i)
        earlier.push_back(FloorOf(dug[i]));

    Judgement judgement;
    float frontAlong = -1;
    float nearestEnd = std::numeric_limits<float>::max();
    Vec2 front(0);
    Vec2 nearest(0);
    const std::vector<BaseCharacter*> members = Members();
    /// What each prisoner who stands still would be on its own: stalled, in front of what, and how far along.
    struct Verdict {
        bool isStill = false;
        bool isInAir = false;
        std::optional<std::string> stall;
        /// What is in front of one who stands off the way, short of its end.
        std::optional<std::string> behind;
        float along = 0;
        float off = 0;
    };
    std::map<const BaseCharacter*, Verdict> verdicts;
    for (BaseCharacter* prisoner : members) {
        const Vec2 feet = prisoner->Position();
        const auto [along, off] = Along(way, feet);
        // The next leg begins where the one who got furthest along the way stands, on it or beside it, as in its
        // round end or a room that it opened; failing that, where the one nearest its end stands.
        if (off < kBesideTheWay && along > frontAlong)
            std::tie(frontAlong, front) = std::pair{along, feet};
        if (glm::distance(feet, way.back()) < nearestEnd)
            std::tie(nearestEnd, nearest) = std::pair{glm::distance(feet, way.back()), feet};

        Verdict& verdict = verdicts[prisoner];
        verdict.along = along;
        verdict.off = off;
        // Still is getting nowhere, whatever the speed in one frame: one who rocks, bounces or walks to and fro is
        // as still as one who stands.
        if (progress(*prisoner) >= kLeastProgress || prisoner->IsDisabled())
            continue;
        verdict.isStill = true;
        // One who hangs in the air does not move at all; a fan's wind holds one up, and one who bounces is in the air
        // now and then.
        constexpr float kHanging = 0.3f;
        const bool isInWind = std::ranges::any_of(
            view.zones, [&](const Zone& zone) { return zone.kind == Zone::Kind::Wind && zone.Distance(feet) < 0.5f; });
        verdict.isInAir = !prisoner->IsGrounded() && !prisoner->IsSwimming() && !prisoner->IsClimbing() && !isInWind &&
                          prisoner->Speed() < kHanging;
        judgement.inAir += verdict.isInAir;
        // The finger's last point digs a round end, on whose floor they stand on either side under that point: there
        // they have reached the end, though a way that turned back there ends beyond them. Level with the point is
        // the top of its side, or a ledge beside it.
        const bool isInTheRoundEnd =
            glm::distance(feet, stroke.back()) <= kRoundEnd && feet.y <= stroke.back().y - kRoundEndFloor;
        const bool isAtTheEnd = end - along <= kShortOfTheEnd || isInTheRoundEnd;
        if (!verdict.isInAir && off < kBesideTheWay && isAtTheEnd)
            continue;
        const InFront inFront =
            verdict.isInAir ? InFront{"nothing: in the air", false} : WhatIsInFront(*prisoner, zones);
        if (inFront.isOnPurpose)
            continue;
        if (verdict.isInAir || off < kOffTheWay) {
            verdict.stall = inFront.what;
            continue;
        }
        // One who stands off this leg's way, on an earlier leg's or beside this one's, is where the others left him:
        // that is a stall if he is still there when the route ends. One who stands further from every way dug for
        // them has come there by some other way, as through a pipe, and is where the way dug for them does not go.
        const bool isOnAnEarlierWay = std::ranges::any_of(
            earlier, [&](const std::vector<Vec2>& before) { return Along(before, feet).second < kOffTheWay; });
        if (off < kBesideTheWay || isOnAnEarlierWay)
            verdict.behind = inFront.what;
    }

    judgement.front = frontAlong >= 0 ? front : nearest;

    float stalledAlong = -1;
    Vec2 stalledFront(0);
    Stall stall{.leg = leg};
    for (BaseCharacter* prisoner : members) {
        if (!verdicts[prisoner].isStill)
            continue;
        // One who waits behind a friend has stopped for whatever stopped the head of the queue.
        const BaseCharacter* head = prisoner;
        for (size_t link = 0; link < members.size() && !verdicts[head].isInAir; ++link) {
            const BaseCharacter* next = InFrontOf(*head, members);
            if (!next)
                break;
            head = next;
        }
        const Verdict& own = verdicts[prisoner];
        const Verdict& verdict = own.isInAir ? own : verdicts[head];
        if (verdict.isStill && verdict.behind)
            judgement.behind.push_back({prisoner, prisoner->Position(), *verdict.behind, own.off});
        if (!verdict.isStill || !verdict.stall)
            continue;
        stall.positions.push_back(prisoner->Position());
        if (verdict.along > stalledAlong) {
            std::tie(stalledAlong, stall.inFront) = std::pair{verdict.along, *verdict.stall};
            stalledFront = (own.isInAir ? prisoner : head)->Position();
            stall.shortBy = end - verdict.along;
        }
    }
    if (!stall.positions.empty() && (judgement.inAir > 0 || !IsWithAFriendFetched(way, view, stalledFront)))
        judgement.stall = stall;
    return judgement;
}

/// Where the finger dug in each frame that it was down, in the world: when the view moves under a held finger, that
/// is not where it aimed.
class DugWay : public platform::Trackable {
public:
    explicit DugWay(Session& session)
    {
        const auto touch = [this](int, const level::TouchInfo& info) { finger_ = info.CurrentPosition(); };
        level::TouchManager::OnTouchBegan.Subscribe(this, touch);
        level::TouchManager::OnTouchMove.Subscribe(this, touch);
        level::TouchManager::OnTouchEnded.Subscribe(this, [this](int, const level::TouchInfo&) { finger_.reset(); });
        session.OnFrame.Subscribe(this, [this] {
            if (!finger_ || !isRecording_)
                return;
            const Ray ray = Game().Camera()->MainCamera()->ScreenPointToRay(*finger_);
            way_.push_back(ray.PointAt(-ray.origin.z / ray.direction.z));
        });
    }

    void Begin()
    {
        way_.clear();
        isRecording_ = true;
    }
    /// The way since `Begin`, or `aimed` where the finger dug nothing. It ends where the finger went into rock, which
    /// it does not dig.
    std::vector<Vec2> End(const std::vector<Vec2>& aimed, const Terrain& before)
    {
        isRecording_ = false;
        const auto rock = std::ranges::find_if(way_, [&](Vec2 point) {
            return before.At(point) == Terrain::Cell::Rock && glm::distance(point, way_.front()) > 1;
        });
        way_.erase(rock, way_.end());
        // Where the finger came down again over what it had dug already, it made no new way.
        constexpr float kDug = 1;
        constexpr size_t kLatest = 8;
        std::vector<Vec2> way;
        for (const Vec2 point : way_) {
            const auto isOld = [&](Vec2 kept) { return glm::distance(kept, point) < kDug; };
            if (way.size() <= kLatest || std::none_of(way.begin(), way.end() - kLatest, isOld))
                way.push_back(point);
        }
        return way.size() < 2 ? aimed : way;
    }

private:
    std::optional<Vec2> finger_;
    std::vector<Vec2> way_;
    bool isRecording_ = false;
};

using NextLeg = std::function<std::optional<content::Stroke>(const Terrain&, Vec2 feet, bool isFirst)>;

/// Plays leg after leg, each once the prisoners have stopped after the one before.
void PlayForward(Route& route, Trial& trial, const LevelView& view, const NextLeg& next, const ExploreOptions& options,
                 const Path& level)
{
    std::vector<content::Stroke> strokes;
    DugWay dug(trial.GetSession());
    Vec2 feet(trial.File().cellX, 0);
    /// Those left behind on a leg, who have stood where they were left since.
    struct Left {
        LeftBehind left;
        int leg = 0;
        std::string frame;
    };
    std::vector<Left> left;
    const auto isAt = [](const BaseCharacter* prisoner, Vec2 position) {
        return prisoner && !prisoner->IsDead() && glm::distance(Vec2(prisoner->Position()), position) < 0.5f;
    };
    std::set<Path> frames;
    const auto frameOf = [&](int leg) -> std::string {
        if (options.frames.empty())
            return "";
        std::filesystem::create_directories(options.frames);
        const Path frame =
            options.frames / fmt::format("{}_{}_route{}_leg{}.png",
                                         std::filesystem::absolute(level).parent_path().filename().string(),
                                         level.stem().string(), route.seed, leg);
        if (frames.insert(frame).second)
            Graphics::TakeScreenshot().image.Save(frame);
        return frame.string();
    };
    const Progress progress = [&trial](const BaseCharacter& prisoner) {
        const auto own = std::ranges::find(trial.Prisoners(), &prisoner, [](const Trial::Prisoner& candidate) {
            return static_cast<const BaseCharacter*>(candidate.character.Get());
        });
        return own == trial.Prisoners().end() ? 0.0f : NetProgress(own->trail);
    };
    std::optional<LevelPlayer::Outcome> outcome;
    route.stuckBecause = fmt::format("{} legs drawn", kMostLegs);
    for (int leg = 0; leg < kMostLegs; ++leg) {
        const Terrain terrain = Survey(CurrentLevel(), trial.File());
        const auto stroke = next(terrain, feet, leg == 0);
        if (!stroke) {
            route.stuckBecause = fmt::format("no way on from {}", PointText(feet));
            break;
        }
        strokes.push_back(*stroke);
        route.legs.push_back(stroke->path);
        dug.Begin();
        outcome = trial.Continue(strokes);
        route.dug.push_back(dug.End(stroke->path, terrain));
        if (outcome == LevelPlayer::Outcome::Won || outcome == LevelPlayer::Outcome::Lost)
            break;

        const auto judge = [&] {
            return Judge(route.dug, view, LiveZones(trial.File(), Survey(CurrentLevel(), trial.File())), progress,
                         leg + 1);
        };
        Judgement judgement = judge();
        if (judgement.inAir > 0) {
            // One at the top of a bounce is still for a moment too: one who hangs is still a moment later.
            trial.GetSession().RunSeconds(0.5f);
            judgement = judge();
        }
        // A player who sees the same leg stall in the same place again gives up.
        const auto isSamePlace = [&](const Stall& before) {
            return std::ranges::all_of(judgement.stall->positions, [&](Vec2 position) {
                return std::ranges::any_of(before.positions,
                                           [&](Vec2 old) { return glm::distance(old, position) < 0.5f; });
            });
        };
        if (judgement.stall && !route.stalls.empty() && isSamePlace(route.stalls.back())) {
            route.stuckBecause = fmt::format("leg {} stalled where leg {} did", leg + 1, route.stalls.back().leg);
            break;
        }
        route.inAir += judgement.inAir;
        if (judgement.stall) {
            judgement.stall->frame = frameOf(leg + 1);
            route.stalls.push_back(*judgement.stall);
        }
        // One who has walked on since he was left is no longer left there, and one who stalls on this leg's way is
        // told as that.
        std::erase_if(left, [&](const Left& earlier) {
            return !isAt(earlier.left.prisoner, earlier.left.position) ||
                   (judgement.stall && std::ranges::any_of(judgement.stall->positions, [&](Vec2 position) {
                        return glm::distance(position, earlier.left.position) < 0.5f;
                    }));
        });
        // One who stalled on an earlier leg and has stood there since is that stall still.
        const auto hasStalledThere = [&](const LeftBehind& now) {
            return std::ranges::any_of(route.stalls, [&](const Stall& earlier) {
                return std::ranges::any_of(earlier.positions,
                                           [&](Vec2 position) { return glm::distance(position, now.position) < 0.5f; });
            });
        };
        for (const LeftBehind& now : judgement.behind)
            if (!hasStalledThere(now) &&
                std::ranges::none_of(left, [&](const Left& earlier) { return earlier.left.prisoner == now.prisoner; }))
                left.push_back({now, leg + 1, frameOf(leg + 1)});
        feet = judgement.front;
        if (!trial.Obstacle().empty()) {
            route.stuckBecause = fmt::format("leg {} could not be drawn: {}", leg + 1, trial.Obstacle());
            break;
        }
        if (Members().empty()) {
            route.stuckBecause = "nobody left on the way";
            break;
        }
    }
    // Those who still stand where the others left them were left for good, one stall for each leg that left them.
    std::erase_if(left, [&](const Left& one) { return !isAt(one.left.prisoner, one.left.position); });
    for (const Left& one : left) {
        const auto stall = std::ranges::find_if(
            route.stalls, [&](const Stall& earlier) { return earlier.isLeftBehind && earlier.leg == one.leg; });
        if (stall == route.stalls.end()) {
            route.stalls.push_back({.leg = one.leg,
                                    .positions = {one.left.position},
                                    .inFront = one.left.inFront,
                                    .frame = one.frame,
                                    .isLeftBehind = true,
                                    .offTheWay = one.left.offTheWay});
        } else {
            stall->positions.push_back(one.left.position);
            stall->offTheWay = std::min(stall->offTheWay, one.left.offTheWay);
        }
    }
    std::ranges::stable_sort(route.stalls, {}, &Stall::leg);
    for (const Path& frame : frames)
        if (std::ranges::none_of(route.stalls, [&](const Stall& stall) { return stall.frame == frame.string(); }))
            std::filesystem::remove(frame);
    route.isWonByAll = trial.IsWonByAll();
    route.end = route.isWonByAll                        ? Route::End::WonByAll
                : outcome == LevelPlayer::Outcome::Won  ? Route::End::Won
                : outcome == LevelPlayer::Outcome::Lost ? Route::End::Lost
                                                        : Route::End::Stuck;
    if (route.end != Route::End::Stuck)
        route.stuckBecause.clear();
    route.drifts = trial.Drifts();
    route.summary = trial.Summary();
}

float SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

Route ExploreRoute(const Path& level, int seed, const ExploreOptions& options)
{
    const auto start = std::chrono::steady_clock::now();
    const platform::TemporaryFolder folder;
    Trial trial(WithoutSolution(level, folder.Path()), {.aim = LevelPlayer::Aim::Glass});
    const std::uint64_t seedBits = 0xe8b1'0000u + static_cast<std::uint64_t>(seed);
    trial.Begin(trial.File().solution.beat > 0 ? 0 : RandomGenerator(~seedBits).Range(0.0f, kLongestDelay));

    const LevelView view = LevelView::Of(trial.File(), Survey(CurrentLevel(), trial.File()));
    Route route{.seed = seed};
    Reading reading;
    std::optional<RoutePlanner> planner;
    for (const Reading bolder : kReadings) {
        reading = bolder;
        LevelView seen = LevelView::Of(trial.File(), Survey(CurrentLevel(), trial.File(), reading));
        std::erase_if(seen.zones, [&](const Zone& zone) {
            return (reading.timesHazards && (zone.entry == "blades" || zone.entry == "camera")) ||
                   (reading.wakesDrills && zone.entry == "drill");
        });
        planner.emplace(seen, seedBits, reading.followsSigns);
        route.foundWay = !planner
                              ->FindWay(Survey(CurrentLevel(), trial.File(), reading), {trial.File().cellX, -2.4f},
                                        seen.targets.back())
                              .empty();
        if (route.foundWay)
            break;
    }
    if (!route.foundWay) {
        route.summary = "no way from the cell to the car";
        route.seconds = SecondsSince(start);
        return route;
    }

    PlayForward(
        route, trial, view,
        [&](const Terrain& now, Vec2 feet, bool isFirst) -> std::optional<content::Stroke> {
            // Friends who have joined on the way are no longer sought.
            for (const Target& target : view.targets) {
                const auto isSitting = [&](const BaseCharacter* character) {
                    return character->IsAlone() && glm::distance(Vec2(character->Position()), target.point) < 1;
                };
                const auto all = CurrentLevel().GetObject().GetAllInChildren<BaseCharacter>();
                if (target.kind == Target::Kind::Friend && std::ranges::none_of(all, isSitting))
                    planner->Skip(target.what);
            }
            const Terrain read = reading.digsFree ? Survey(CurrentLevel(), trial.File(), reading) : now;
            // They walk on the way they face, which a sign may have turned.
            const std::vector<BaseCharacter*> members = Members();
            const auto front = std::ranges::min_element(members, {}, [&](const BaseCharacter* member) {
                return glm::distance(Vec2(member->Position()), feet);
            });
            if (front != members.end())
                if (const auto* walker = dynamic_cast<const level::DirectableCharacter*>(*front))
                    planner->SetFacesLeft(walker->CurrentDirection().x < 0);
            if (const auto leg = planner->Next(read, feet, isFirst)) {
                route.aims.push_back(leg->target.what);
                return leg->stroke;
            }
            return std::nullopt;
        },
        options, level);
    route.seconds = SecondsSince(start);
    return route;
}

Route PlayLegs(const Path& level, const std::vector<content::Stroke>& legs, LevelPlayer::Aim aim)
{
    const auto start = std::chrono::steady_clock::now();
    const platform::TemporaryFolder folder;
    Trial trial(WithoutSolution(level, folder.Path()), {.aim = aim});
    trial.Begin();
    const LevelView view = LevelView::Of(trial.File(), Survey(CurrentLevel(), trial.File()));
    Route route{.foundWay = true};
    size_t next = 0;
    PlayForward(
        route, trial, view,
        [&](const Terrain&, Vec2, bool) { return next < legs.size() ? std::optional(legs[next++]) : std::nullopt; }, {},
        level);
    route.seconds = SecondsSince(start);
    return route;
}

float NetProgress(const std::vector<Vec2>& trail)
{
    constexpr float kSeconds = 4;
    const auto frames = static_cast<size_t>(RoundToInt(kSeconds / Time::kFixedStep));
    if (trail.empty())
        return 0;
    return glm::distance(trail.back(), trail.size() > frames ? trail[trail.size() - 1 - frames] : trail.front());
}

std::string StallText(const Route& route, const Stall& stall)
{
    std::vector<std::string> positions;
    for (const Vec2 position : stall.positions)
        positions.push_back(PointText(position));
    // Where the view moved under the finger, the way was not dug where it was aimed, which tells why.
    constexpr float kDrift = 0.5f;
    const size_t leg = static_cast<size_t>(stall.leg - 1);
    const std::string drift = leg < route.drifts.size() && route.drifts[leg] > kDrift
                                  ? fmt::format("; the ground moved {:.1f} under the finger", route.drifts[leg])
                                  : "";
    const std::string frame = stall.frame.empty() ? "" : "; frame " + stall.frame;
    if (stall.isLeftBehind)
        return fmt::format("route {} leg {}: left for good at {}, {:.1f} beside the way dug for them, before {}{}{}",
                           route.seed, stall.leg, fmt::join(positions, " "), stall.offTheWay, stall.inFront, drift,
                           frame);
    return fmt::format("route {} leg {}: stalls at {}, {:.1f} short of the end, before {}{}{}", route.seed, stall.leg,
                       fmt::join(positions, " "), stall.shortBy, stall.inFront, drift, frame);
}

JobResult CheckExplored(const Path& level, int routes)
{
    std::vector<Job> jobs;
    for (int seed = 0; seed < routes; ++seed)
        jobs.push_back([=] { return JobResult{true, ExploreRoute(level, seed).ToText()}; });
    std::vector<std::string> stalls;
    int ways = 0;
    for (const JobResult& result : RunJobs(jobs, 1)) {
        if (!result.passed)
            return {false, result.text};
        const Route route = Route::FromText(result.text);
        ways += route.foundWay;
        for (const Stall& stall : route.stalls)
            stalls.push_back(StallText(route, stall));
        if (route.inAir > 0)
            stalls.push_back(fmt::format("route {}: {} prisoner(s) left in the air", route.seed, route.inAir));
    }
    if (ways == 0)
        return {true, "explore finds no way through this level"};
    return {stalls.empty(), fmt::format("{}", fmt::join(stalls, "\n"))};
}

std::string Route::ToText() const
{
    const auto points = [](const std::vector<Vec2>& list) {
        nlohmann::json array = nlohmann::json::array();
        for (const Vec2 point : list)
            array.push_back({point.x, point.y});
        return array;
    };
    nlohmann::json data{{"seed", seed},
                        {"foundWay", foundWay},
                        {"isWonByAll", isWonByAll},
                        {"end", static_cast<int>(end)},
                        {"stuckBecause", stuckBecause},
                        {"drifts", drifts},
                        {"inAir", inAir},
                        {"summary", summary},
                        {"seconds", seconds},
                        {"legs", nlohmann::json::array()},
                        {"stalls", nlohmann::json::array()}};
    for (const auto& leg : legs)
        data["legs"].push_back(points(leg));
    data["aims"] = aims;
    data["dug"] = nlohmann::json::array();
    for (const auto& way : dug)
        data["dug"].push_back(points(way));
    for (const Stall& stall : stalls)
        data["stalls"].push_back({{"leg", stall.leg},
                                  {"positions", points(stall.positions)},
                                  {"shortBy", stall.shortBy},
                                  {"inFront", stall.inFront},
                                  {"frame", stall.frame},
                                  {"isLeftBehind", stall.isLeftBehind},
                                  {"offTheWay", stall.offTheWay}});
    return data.dump();
}

Route Route::FromText(const std::string& text)
{
    const nlohmann::json data = nlohmann::json::parse(text);
    const auto points = [](const nlohmann::json& array) {
        std::vector<Vec2> list;
        for (const auto& point : array)
            list.emplace_back(point[0].get<float>(), point[1].get<float>());
        return list;
    };
    Route route{.seed = data["seed"],
                .foundWay = data["foundWay"],
                .isWonByAll = data["isWonByAll"],
                .end = static_cast<End>(data["end"].get<int>()),
                .stuckBecause = data["stuckBecause"],
                .aims = data["aims"],
                .drifts = data["drifts"],
                .inAir = data["inAir"],
                .summary = data["summary"],
                .seconds = data["seconds"]};
    for (const auto& leg : data["legs"])
        route.legs.push_back(points(leg));
    for (const auto& way : data["dug"])
        route.dug.push_back(points(way));
    for (const auto& stall : data["stalls"])
        route.stalls.push_back({stall["leg"], points(stall["positions"]), stall["shortBy"], stall["inFront"],
                                stall["frame"], stall["isLeftBehind"], stall["offTheWay"]});
    return route;
}

} // namespace tools
