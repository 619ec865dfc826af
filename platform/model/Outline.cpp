/*
 * Works on flat closed polygons given as lists of corners: makes stars, rounds corners, measures
 * area and cuts a polygon into triangles. `SignedArea` and `Triangulate` both rest on the sign of
 * `Turn`, so counter-clockwise counts as positive throughout. Corner indices wrap round, which
 * joins the last corner to the first without storing it twice.
 */
#include "platform/model/Outline.h"

#include <numeric>

namespace platform {
namespace {

/// Positive when the path turns left at `b`.
float Turn(Vec2 a, Vec2 b, Vec2 c)
{
    // The cross product of b - a and c - a, which is twice the triangle's signed area: (0, 0), (1,
    // 0), (0, 1) gives 1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

} // namespace

Outline StarOutline(int tips, float outerRadius, float innerRadius)
{
    Outline outline;
    // Even corners are tips and odd ones hollows, so 5 tips give 10 corners, 36 degrees apart.
    for (int i = 0; i < tips * 2; ++i)
        outline.push_back(Rotated({0, i % 2 ? innerRadius : outerRadius}, i * 180.0f / tips));
    return outline;
}

Outline RoundedOutline(const Outline& outline, float radius, int steps)
{
    Outline rounded;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 corner = outline[i];
        const auto towards = [&](Vec2 neighbour) {
            // At 0.45 of an edge, the curves at its two ends take at most 90% of it and cannot
            // overlap.
            return MoveTowards(corner, neighbour, std::min(radius, glm::distance(corner, neighbour) * 0.45f));
        };
        const Vec2 start = towards(outline[(i + count - 1) % count]);
        const Vec2 end = towards(outline[(i + 1) % count]);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // A quadratic Bezier curve pulled towards the corner. Both ends are included, so 3
            // steps turn one corner into 4.
            rounded.push_back(Lerp(Lerp(start, corner, t), Lerp(corner, end, t), t));
        }
    }
    return rounded;
}

float SignedArea(const Outline& outline)
{
    float area = 0;
    // Fans out from corner 0. Triangles outside a concave outline count negative and cancel; fewer
    // than three corners give 0.
    for (size_t i = 2; i < outline.size(); ++i)
        area += Turn(outline[0], outline[i - 1], outline[i]) / 2;
    return area;
}

std::vector<int> Triangulate(const Outline& outline)
{
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornersAt = [&](size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](size_t i) {
        const auto corners = cornersAt(i);
        const Vec2 a = outline[corners[0]];
        const Vec2 b = outline[corners[1]];
        const Vec2 c = outline[corners[2]];
        return Turn(a, b, c) > 0 && std::ranges::none_of(left, [&](int other) {
                   const Vec2 p = outline[other];
                   // Compares positions, not indices, so the ear's own corners and any duplicates
                   // of them do not block it. A point on an edge does, because of the `>=`.
                   return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
               });
    };

    std::vector<int> triangles;
    while (left.size() >= 3) {
        // An outline that crosses itself has no ear; its last corner goes instead, so that the loop ends.
        size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(ear))
            ++ear;
        const auto corners = cornersAt(ear);
        // The indices refer to the full outline, not to `left`. Each pass drops one corner, so 5
        // corners give 3 triangles.
        triangles.insert(triangles.end(), corners.begin(), corners.end());
        left.erase(left.begin() + ear);
    }
    return triangles;
}

} // namespace platform
