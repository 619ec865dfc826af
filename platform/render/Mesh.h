#pragma once

#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

/// How one vertex answers to light and to its material's colour.
struct Finish {
    /// Catches a highlight: metal, glass, paint.
    bool glossy : 1 = false;
    /// Shows its full colour whatever the light.
    bool glowing : 1 = false;
    /// Keeps its own colour under a material of any colour.
    bool untinted : 1 = false;
};

/// Triangles, as plain arrays that may be edited in place at any time. A triangle faces the side from which its
/// corners run clockwise. Each per-vertex array is either empty or as long as `vertices`.
struct Mesh final : Asset {
    std::vector<Vec3> vertices;
    /// Three indices a triangle.
    std::vector<int> triangles;
    /// Without them the mesh is lit as if it faced -z.
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color32> colors;
    std::vector<Finish> finishes;
    /// The bone that carries each vertex; see `MeshRenderer::SetBones`.
    std::vector<std::uint8_t> bones;
    /// Lets a mesh that never changes be skipped whole when it is out of view. Leave it unset on one that does.
    std::optional<Bounds> fixedBounds;

    /// Empties every array and keeps its memory.
    void Clear();
    /// Averages the faces around each vertex.
    void RecalculateNormals();
    Bounds LocalBounds() const;
    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
    /// Adds `other` after `matrix`, which may mirror.
    void Append(const Mesh& other, const Mat4& matrix = Mat4(1));
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace platform
