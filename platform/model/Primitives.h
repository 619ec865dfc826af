#pragma once

#include "platform/model/Outline.h"
#include "platform/render/Mesh.h"

/// The bare surfaces behind `Model`: vertices, normals and triangles. A count of sides of 0 follows from the size.
namespace platform::primitives {

/// How many faces make a circle of this radius look round.
int SidesFor(float radius, int requested = 0);
/// `steps` edges along a circle in the (radius, y) plane; 0 degrees points away from the axis and 90 up.
std::vector<Vec2> Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps);

/// Gentle corners of the profile are smoothed, sharp ones stay sharp. A profile that ends where it began is a loop.
Mesh Lathe(const std::vector<Vec2>& profile, int sides, float degrees = 360, float creaseDegrees = 50);
Mesh RoundedBox(Vec3 size, float rounding, int sides);
Mesh Extrusion(Outline outline, float depth, float bevel);
Mesh Tube(const std::vector<Vec3>& points, float radius, float endRadius, int sides);
Mesh Quad(Vec2 size);

} // namespace platform::primitives
