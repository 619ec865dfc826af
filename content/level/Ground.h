#pragma once

#include "content/level/LevelFile.h"

namespace game::level {
class RegionGenerator;
}

namespace content {

/// The distance between the nodes of a level's ground. Floors of rooms are exact at multiples of it.
inline constexpr float kGroundStep = 0.5f;

/// A solid region of that many nodes, centred on `object`, with its walls and colliders.
level::RegionGenerator& BuildRegion(SceneObject& object, int width, int height, float step);

/// The level's diggable ground, with its tunnels and with `rooms` open.
void BuildGround(SceneObject& root, const LevelFile& file, const std::vector<Rect>& rooms);

/// What cannot be dug or blown up: the level's own rocks, its side walls and the bedrock under the road.
void BuildRock(SceneObject& root, const LevelFile& file, float galleryHeight);

} // namespace content
