#pragma once

#include "content/level/LevelFile.h"

namespace content {

/// What lies behind a level: the wall at the back of the tunnels, the sky, its clouds and the location's skyline.
void BuildBackdrop(SceneObject& root, const LevelFile& file);

} // namespace content
