#pragma once

#include "content/Vocabulary.h"

namespace platform {
class MeshRenderer;
}

namespace content {

/// Dresses the edges of a region, wherever digging moves them: a rounded lip, turf along the surface, and shadows on
/// the back wall. They follow the region's `walls`, and are worked out only when a picture is drawn.
void AddGroundEdges(SceneObject& region, const MeshRenderer& face, const MeshRenderer& walls);

} // namespace content
