#pragma once

#include "platform/render/Mesh.h"

namespace platform {

/// What lies no further than `distance` along `normal`, with the triangles that cross that plane cut at it.
Mesh Clipped(const Mesh& mesh, Vec3 normal, float distance);
/// Every triangle with corners of its own, which share its normal.
Mesh WithFlatFaces(const Mesh& mesh);

} // namespace platform
