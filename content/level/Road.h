#pragma once

#include "content/level/LevelFile.h"

namespace content {

/// How high the gallery over the road is open.
inline constexpr float kGalleryHeight = 5.5f;

/// The road tunnel at the bottom of a level. It is only a picture: the bedrock carries whoever lands on it.
void BuildRoad(SceneObject& root, const LevelFile& file);

} // namespace content
