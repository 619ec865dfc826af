#pragma once

#include "content/Vocabulary.h"
#include "game/level/dressing/LocationType.h"

namespace content {

/// Fills a template with one `BackgroundTile` of a location's scenery: a relief of a few layers in shades that the
/// palette tints. `depth` is how far back the last layer stands.
void BuildSkylineTile(SceneObject& root, level::LocationType location, float depth);

} // namespace content
