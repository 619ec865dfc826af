#pragma once

#include "content/level/LevelFile.h"

namespace game::level {
class LevelBase;
}

namespace tools {

class Session;

/// Before the first frame: makes a level file, wherever it is, the level that the game starts with.
void PlaceLevel(const std::filesystem::path& path);

/// Null during start-up, between levels, and until a new level is initialised.
game::level::LevelBase* FindLevel();
/// The same, but a `CommandError` in place of null.
game::level::LevelBase& CurrentLevel();
const content::LevelSource& SourceOf(const game::level::LevelBase& level);

/// From the start screen, plays the recorded solution, closing a shop on the way. Anything but a win is a
/// `CommandError`.
void PlayToWin(Session& session);

/// A world point as reports give it: "(6.0, -12.5)".
std::string PointText(platform::Vec2 point);

/// Whether the booth of a shop level has stopped the game for its screen.
bool IsShopOpen();

} // namespace tools
