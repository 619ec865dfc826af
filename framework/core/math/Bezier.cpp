/*
 * Evaluates Bezier curves of degree one to three and samples them at even steps of t. The curve
 * functions hand a point function to one shared sampler, and degenerate input falls back to a
 * simpler curve.
 */
#include "framework/core/math/Bezier.h"

namespace framework::core::Bezier {
namespace {

constexpr float kSamePointDistance = 1e-5f;

template <class PointAt>
std::vector<Vec3> Sample(int count, PointAt pointAt)
{
    std::vector<Vec3> points;
    // Four points give t = 0.25, 0.5, 0.75 and 1; a count of 0 or less gives an empty curve.
    for (int index = 1; index <= count; ++index)
        points.push_back(pointAt(static_cast<float>(index) / static_cast<float>(count)));
    return points;
}

} // namespace

Vec3 GetLinearPoint(Vec3 start, Vec3 end, float t)
{
    return LerpUnclamped(start, end, t);
}

Vec3 GetQuadraticPoint(Vec3 start, Vec3 end, Vec3 pivot, float t)
{
    const float u = 1 - t;
    return u * u * start + 2 * u * t * pivot + t * t * end;
}

Vec3 GetCubicPoint(Vec3 start, Vec3 end, Vec3 pivot1, Vec3 pivot2, float t)
{
    const float u = 1 - t;
    return u * u * u * start + 3 * u * u * t * pivot1 + 3 * u * t * t * pivot2 + t * t * t * end;
}

std::vector<Vec3> GetLinearCurve(Vec3 start, Vec3 end, int pointsCount)
{
    return Sample(pointsCount, [&](float t) { return GetLinearPoint(start, end, t); });
}

std::vector<Vec3> GetQuadraticCurve(Vec3 start, Vec3 end, Vec3 pivot, int pointsCount)
{
    return Sample(pointsCount, [&](float t) { return GetQuadraticPoint(start, end, pivot, t); });
}

std::vector<Vec3> GetQuadraticCurve(Vec3 start, Vec3 end, float curviness, int pointsCount)
{
    // The direction ignores z, and without one there is no side to bend to.
    const Vec2 way = Normalized(Vec2(end - start));
    if (curviness == 0 || way == Vec2(0))
        return GetLinearCurve(start, end, pointsCount);

    const Vec2 middle(GetLinearPoint(start, end, 0.5f));
    // From (0, 0) to (10, 0) with curviness 1 the way is (1, 0), its right side (0, -1), and the
    // pivot (5, -5).
    const Vec2 pivot = middle + Vec2(way.y, -way.x) * (glm::distance(start, end) * 0.5f * curviness);
    return GetQuadraticCurve(start, end, Vec3(pivot, 0), pointsCount);
}

std::vector<Vec3> GetCubicCurve(Vec3 start, Vec3 end, Vec3 pivot1, Vec3 pivot2, int points)
{
    // Pivots this close count as one, which weighs 1/2 at t = 0.5, where two cubic pivots together
    // weigh 3/4.
    if (glm::distance(pivot1, pivot2) < kSamePointDistance)
        return GetQuadraticCurve(start, end, pivot1, points);
    return Sample(points, [&](float t) { return GetCubicPoint(start, end, pivot1, pivot2, t); });
}

} // namespace framework::core::Bezier
