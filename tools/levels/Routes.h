#pragma once

#include "content/level/LevelFile.h"
#include "platform/core/Random.h"

#include <string>
#include <vector>

// How a player who has never seen a level's solution plans a way through it from the picture alone.
namespace tools {

/// The level as a player reads it: a grid of what can be dug, what is open and what is rock.
class Terrain {
public:
    enum class Cell : std::uint8_t { Open, Earth, Rock };
    static constexpr float kStep = 0.5f;

    /// Open everywhere; `Set` fills it in.
    Terrain(platform::Rect area);

    platform::Rect Area() const { return area_; }
    Cell At(platform::Vec2 point) const;
    void Set(platform::Vec2 point, Cell cell);
    /// Every point of the grid, for a caller that fills it.
    std::vector<platform::Vec2> Points() const;
    /// Fills whatever the outline covers.
    void Fill(const platform::Outline& outline, Cell cell);
    void Fill(const platform::Rect& box, Cell cell);

private:
    std::pair<int, int> IndexOf(platform::Vec2 point) const;

    platform::Rect area_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Cell> cells_;
};

/// Somewhere a player keeps away from.
struct Zone {
    /// Wind is where a fan holds prisoners up; only the stall detector minds it. A drill is where one is woken, and
    /// its room; only the planner minds it.
    enum class Kind { Hazard, Policeman, Device, Water, Wind, Drill };
    Kind kind = Kind::Hazard;
    /// As a report names it: "the spikes of (6.0, -12.0)".
    std::string what;
    /// A box, turned by `degrees`, with its corners rounded by `radius`: a circle has no size, a beam no height.
    platform::Vec2 centre{0};
    platform::Vec2 halfSize{0};
    float degrees = 0;
    float radius = 0;
    /// How close a cautious player lets a prisoner's body come; beams, which the ground stops, are given less.
    float margin = 1;
    /// The kind of the level file's entry that makes it, and where the entry stands, by which the live object is
    /// found.
    std::string entry;
    platform::Vec2 at{0};
    /// Which way a sign turns whoever walks into it: -1 left, 1 right; 0 for what is no sign.
    float turnsTo = 0;

    /// From the zone's edge; negative inside.
    float Distance(platform::Vec2 point) const;
};

/// What carries the prisoners somewhere they cannot walk: a ladder, a fan, a trampoline or a pipe.
struct Device {
    std::string what;
    /// Feet in this box are taken.
    platform::Rect entry;
    /// Where their feet come out.
    platform::Vec2 exit{0};
    /// A pipe carries them out of the finger's way, so a leg ends at its mouth; the others are drawn through.
    bool endsLeg = false;
};

/// Where a player wants the prisoners to go.
struct Target {
    enum class Kind { Friend, Pickup, Car };
    Kind kind = Kind::Pickup;
    std::string what;
    /// A friend's feet, a pickup's centre; for the car, where the gallery over the road begins.
    platform::Vec2 point{0};
};

/// What the level file shows a player, without its solution.
struct LevelView {
    float width = 0;
    float depth = 0;
    float cellX = 0;
    float roadX = 0;
    float carX = 0;
    std::vector<Zone> zones;
    std::vector<Device> devices;
    std::vector<Target> targets;

    /// Reads everything but the file's `solution`, which a player never sees. `terrain` is the ground as built, for the
    /// beams, which stop where it begins.
    static LevelView Of(const content::LevelFile& file, const Terrain& terrain);
};

/// Where a route plans to take the prisoners next.
struct Leg {
    Target target;
    /// The stroke, from where the prisoners wait.
    content::Stroke stroke;
    /// The feet's way along it as planned.
    std::vector<platform::Vec2> feet;
};

/// One player's way through a level: the seed chooses how they bend their strokes, how far each is off, how fast
/// the finger goes and which pickups they bother with.
class RoutePlanner {
public:
    /// A planner that `followsSigns` walks into them where they turn the way on; one that does not keeps clear.
    RoutePlanner(LevelView view, std::uint64_t seed, bool followsSigns = false);

    /// The next leg from where the prisoners' feet stand on the ground as it is now, or none when the player sees no
    /// way to anywhere they still want to go. Each target is tried once, in the order a player takes them: friends
    /// and pickups from the top down, the car last.
    std::optional<Leg> Next(const Terrain& terrain, platform::Vec2 feet, bool isFirst);
    /// Whether a leg to the car has been planned.
    bool IsBoundForCar() const { return isBoundForCar_; }
    /// The friends that have joined are not sought.
    void Skip(const std::string& what);
    /// Which way the prisoners face where the next way begins.
    void SetFacesLeft(bool facesLeft) { facesLeft_ = facesLeft; }

    /// The feet's way from `feet` to where `target` counts as reached, through the grid, or nothing.
    std::vector<platform::Vec2> FindWay(const Terrain& terrain, platform::Vec2 feet, const Target& target) const;

private:
    bool IsDangerous(platform::Vec2 feet, bool allowsPoliceman) const;
    bool IsStandable(const Terrain& terrain, platform::Vec2 feet, bool allowsPoliceman, bool keepsHeadroom) const;
    float Preference(platform::Vec2 point) const;
    content::Stroke Draw(std::vector<platform::Vec2> feet, bool isFirst);

    LevelView view_;
    platform::RandomGenerator random_;
    std::vector<Target> pending_;
    /// A smooth, seeded dislike of some parts of the ground, so that players differ.
    std::array<platform::Vec3, 3> waves_{};
    bool isBoundForCar_ = false;
    bool followsSigns_ = false;
    bool facesLeft_ = false;
};

/// Drops the stretches where the way does not turn, and rounds the corners a little, as a finger does.
std::vector<platform::Vec2> FingerPath(const std::vector<platform::Vec2>& points);

} // namespace tools
