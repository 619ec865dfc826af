/*
 * Keeps one density per grid node, column after column, and opens ground by lowering those values.
 * Both cuts hand a bounding box and a density formula to the same loop, which writes only where
 * the formula gives less than what is stored. Overlapping cuts therefore give the same map in
 * whichever order they come.
 */
#include "game/level/digging/DensityMap.h"

#include <algorithm>
#include <cmath>

namespace game::level {
namespace {

constexpr float kSolid = 1;
constexpr float kBorder = 0.5f;

float Cross(Vec2 u, Vec2 v)
{
    return u.x * v.y - u.y * v.x;
}

int NearestIndex(float position, int count)
{
    // Clamping before the cast keeps far-off positions from overflowing the int.
    return position > 0 ? static_cast<int>(std::min(position, count - 1.0f)) : 0;
}

} // namespace

DensityMap::DensityMap(int width, int height, float spacing)
    : width_(width), height_(height), spacing_(spacing), values_(static_cast<size_t>(width) * height, kBorder)
{
    for (int column = 1; column < width - 1; ++column)
        std::fill_n(values_.begin() + column * height + 1, std::max(height - 2, 0), kSolid);
}

template <class F>
bool DensityMap::Lower(Vec2 min, Vec2 max, F densityAt)
{
    if (values_.empty())
        return false;

    const int firstRow = NearestIndex(min.y / spacing_, height_);
    // The extra 1 takes in the node just past the box, since the index is rounded down: 3.4 gives
    // rows up to 4.
    const int lastRow = NearestIndex(max.y / spacing_ + 1, height_);
    const int lastColumn = NearestIndex(max.x / spacing_ + 1, width_);
    bool changed = false;
    for (int column = NearestIndex(min.x / spacing_, width_); column <= lastColumn; ++column) {
        for (int row = firstRow; row <= lastRow; ++row) {
            float& value = values_[column * height_ + row];
            const float density = densityAt(Vec2(column * spacing_, row * spacing_));
            if (density < value) {
                value = density;
                changed = true;
            }
        }
    }
    return changed;
}

bool DensityMap::CutCircle(Vec2 centre, float radius)
{
    if (radius <= 0)
        return false;
    // With radius 2, a node at distance 1 drops to 0.5. Nodes beyond the radius get more than 1,
    // which never undercuts a stored value.
    return Lower(centre - radius, centre + radius, [&](Vec2 node) { return glm::distance(centre, node) / radius; });
}

bool DensityMap::CutQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d)
{
    const Vec2 min = glm::min(glm::min(a, b), glm::min(c, d));
    const Vec2 max = glm::max(glm::max(a, b), glm::max(c, d));
    return Lower(min, max, [&](Vec2 node) {
        // The last edge is measured from a to d, against the clockwise order, so its sign is
        // reversed.
        const bool isInside = Cross(b - a, node - a) <= 0 && Cross(d - c, node - c) <= 0 &&
                              Cross(c - b, node - b) <= 0 && Cross(d - a, node - a) >= 0;
        return isInside ? 0 : kSolid;
    });
}

} // namespace game::level
