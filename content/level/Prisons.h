#pragma once

#include "content/Vocabulary.h"
#include "game/level/dressing/LocationType.h"

namespace content {

/// The cell that every location's prison is built around. Its origin is on the surface, under its middle.
namespace cell {
inline constexpr float kWidth = 5.4f;
inline constexpr float kWall = 0.6f;
/// The floor is a slab that lies on the surface and gives way when the ground under it is dug.
inline constexpr float kFloor = 1.2f;
inline constexpr float kCeiling = kFloor + 3.5f;
} // namespace cell

/// Fills a template with a location's prison building, without colliders.
void BuildPrisonModel(SceneObject& root, level::LocationType location);

} // namespace content
