#pragma once

#include "platform/math/Math.h"

#include <vector>

namespace platform {

/// The corners of a flat shape, in either direction. It may be concave, but must not cross itself.
using Outline = std::vector<Vec2>;

/// With one tip straight up.
Outline StarOutline(int tips, float outerRadius, float innerRadius);
/// Replaces every corner with a curve of `steps` edges that starts `radius` before it.
Outline RoundedOutline(const Outline& outline, float radius, int steps = 3);

/// Positive when the corners run counter-clockwise.
float SignedArea(const Outline& outline);
/// Indices of counter-clockwise triangles that fill a counter-clockwise outline.
std::vector<int> Triangulate(const Outline& outline);

} // namespace platform
