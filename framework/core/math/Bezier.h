#pragma once

#include "framework/Vocabulary.h"
#include "platform/math/Math.h"

/// Points of Bezier curves. A curve of n points runs from t = 1/n to t = 1: it holds its end, not its start.
namespace framework::core::Bezier {

Vec3 GetLinearPoint(Vec3 start, Vec3 end, float t);
Vec3 GetQuadraticPoint(Vec3 start, Vec3 end, Vec3 pivot, float t);
Vec3 GetCubicPoint(Vec3 start, Vec3 end, Vec3 pivot1, Vec3 pivot2, float t);

std::vector<Vec3> GetLinearCurve(Vec3 start, Vec3 end, int pointsCount);
std::vector<Vec3> GetQuadraticCurve(Vec3 start, Vec3 end, Vec3 pivot, int pointsCount);
/// Bends to the right of the way for positive `curviness`, about a pivot at z = 0. A way along z alone is straight.
std::vector<Vec3> GetQuadraticCurve(Vec3 start, Vec3 end, float curviness, int pointsCount);
/// Equal pivots give the quadratic curve.
std::vector<Vec3> GetCubicCurve(Vec3 start, Vec3 end, Vec3 pivot1, Vec3 pivot2, int points);

} // namespace framework::core::Bezier
