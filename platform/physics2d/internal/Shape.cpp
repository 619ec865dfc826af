/*
 * Holds either one convex piece or an area and sends each query to the one that is set. `pieces_`
 * is the shape itself in the first case and a cache of the cut-up area in the second, so setting
 * paths must empty it. Setting new geometry invalidates spans from `Pieces`.
 */
#include "platform/physics2d/internal/Shape.h"

namespace platform::physics2d {

void Shape::SetConvex(const Convex& convex)
{
    isArea_ = false;
    bounds_ = convex.Bounds();
    pieces_.assign(1, convex);
}

void Shape::SetPaths(std::span<const std::vector<Vec2>> paths, const glm::mat2& linear, Vec2 offset)
{
    area_.Clear();
    for (const std::vector<Vec2>& path : paths) {
        area_.AddPath(path, linear, offset);
    }
    area_.Finish();
    isArea_ = true;
    bounds_ = area_.Bounds();
    pieces_.clear();
}

std::span<const Convex> Shape::Pieces() const
{
    if (isArea_ && pieces_.empty()) {
        pieces_ = area_.Decompose();
    }
    return pieces_;
}

bool Shape::Touches(const Convex& other, float margin) const
{
    if (isArea_) {
        return area_.Touches(other, margin);
    }
    // There are no pieces before the first set, and then nothing is touched.
    return !pieces_.empty() && physics2d::Touches(other, pieces_.front(), margin);
}

std::optional<Impact> Shape::Sweep(const Convex& moving, Vec2 direction, float distance) const
{
    if (isArea_) {
        return area_.Sweep(moving, direction, distance);
    }
    return pieces_.empty() ? std::nullopt : physics2d::Sweep(moving, direction, distance, pieces_.front());
}

} // namespace platform::physics2d
