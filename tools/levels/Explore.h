#pragma once

#include "tools/levels/Jobs.h"
#include "tools/levels/Routes.h"
#include "tools/playtest/level/LevelPlayer.h"

#include <filesystem>

namespace tools {

/// Where prisoners stood still, short of the end of the way dug for them, with nothing there to stop them; or where the
/// group left them behind for good, off the way that it went on by.
struct Stall {
    int leg = 0;
    std::vector<platform::Vec2> positions;
    /// How far the front one of them stood from the end of the way dug for them.
    float shortBy = 0;
    std::string inFront;
    /// The picture of the screen at that moment, when one was kept.
    std::string frame;
    /// For those left behind: how far the nearest of them stood from the way dug on that leg, on which the others
    /// went on without them. They stood there until the route ended.
    bool isLeftBehind = false;
    float offTheWay = 0;
};

/// One player's route through a level, as played on the glass.
struct Route {
    int seed = 0;
    /// False when the player saw no way from the cell to the car.
    bool foundWay = false;
    bool isWonByAll = false;
    /// How a route that found a way ended.
    enum class End { WonByAll, Won, Lost, Stuck };
    End end = End::Stuck;
    /// Why a route that was neither won nor lost stopped short of the car.
    std::string stuckBecause;
    /// The strokes as aimed...
    std::vector<std::vector<platform::Vec2>> legs;
    /// What each leg went for.
    std::vector<std::string> aims;
    /// ...and where the finger dug them, which differs wherever the view moved under it.
    std::vector<std::vector<platform::Vec2>> dug;
    std::vector<Stall> stalls;
    /// For each leg: how far the ground moved under the held finger.
    std::vector<float> drifts;
    /// Prisoners who stood still in the air.
    int inAir = 0;
    std::string summary;
    /// Wall-clock seconds that it took.
    float seconds = 0;

    std::string ToText() const;
    static Route FromText(const std::string& text);
};

struct ExploreOptions {
    /// Where to keep a picture of each stall; none keeps none.
    std::filesystem::path frames;
};

/// Plays one route through the level, planned from its file without the solution; the seed draws the player. Starts
/// the game, so it has to be a job of its own.
Route ExploreRoute(const std::filesystem::path& level, int seed, const ExploreOptions& options = {});

/// Plays the strokes forward, one after another, each once the prisoners have stopped, and looks for stalls as
/// `ExploreRoute` does. Also a job of its own.
Route PlayLegs(const std::filesystem::path& level, const std::vector<content::Stroke>& legs,
               LevelPlayer::Aim aim = LevelPlayer::Aim::Glass);

/// The level check: `routes` routes, each in a process of its own, none of which may stall where it finds a way.
JobResult CheckExplored(const std::filesystem::path& level, int routes);

/// How far the feet got over the last 4 s of a trail of one point a frame: the net progress, which is under 0.5 for
/// one who stands, rocks, bounces or walks to and fro.
float NetProgress(const std::vector<platform::Vec2>& trail);

/// One line about a stall: "route 3 leg 2: (12.3, -8.0) (11.1, -8.0) before a lip 1.3 high; frame F".
std::string StallText(const Route& route, const Stall& stall);

} // namespace tools
