#pragma once

#include "game/Vocabulary.h"
#include "platform/math/Math.h"

#include <vector>

namespace game::level {

/// The densities of a ground region's grid nodes: 1 is solid, and below `kIsoLevel` is open space.
/// Its coordinates are in world units from the bottom-left node. Cuts only ever lower a density.
class DensityMap {
public:
    static constexpr float kIsoLevel = 0.7f;

    DensityMap() = default;
    /// Solid throughout but for the border nodes, which are open so that every outline closes.
    DensityMap(int width, int height, float spacing);

    int Width() const { return width_; }
    int Height() const { return height_; }
    float Spacing() const { return spacing_; }
    float At(int column, int row) const { return Column(column)[row]; }
    /// The `Height()` densities of one column, bottom first.
    const float* Column(int column) const { return &values_[static_cast<size_t>(column) * height_]; }

    /// Lowers the nodes within `radius` to distance / radius, which leaves a hole of `kIsoLevel` times the radius.
    /// Returns whether any node changed.
    bool CutCircle(Vec2 centre, float radius);
    /// Clears the nodes in a convex quad, edges included. The corners go clockwise from the left top.
    bool CutQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

private:
    /// Calls `densityAt(node)` for the nodes around a box and keeps the lower of the old and the new density.
    template <class F>
    bool Lower(Vec2 min, Vec2 max, F densityAt);

    int width_ = 0;
    int height_ = 0;
    float spacing_ = 1;
    std::vector<float> values_;
};

} // namespace game::level
