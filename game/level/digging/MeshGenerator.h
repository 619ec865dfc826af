#pragma once

#include "game/level/digging/MarchingSquares.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace platform {
class MeshCollider3D;
class MeshRenderer;
class PolygonCollider2D;
} // namespace platform

namespace game::level {

/// Turns a region's densities into what is seen and touched: the face, the tunnel walls behind it, their 3D collider
/// and the 2D collider. The face goes to the `MeshRenderer` on the same object. The three meshes are rewritten in
/// place.
class MeshGenerator final : public Component {
public:
    struct Setup {
        /// At the region's origin. Its first child gets the 3D collider.
        Ref<MeshRenderer> walls;
        Ref<PolygonCollider2D> wallCollider;
    };

    explicit MeshGenerator(Setup setup) : setup_(std::move(setup)) {}

    /// Once, before the first mesh: takes the grid's extent and the colours of the current location.
    void Initialize(const DensityMap& map);
    void GenerateMesh(const DensityMap& map);

private:
    void MapFace();
    void CreateWallMesh();
    void AddWall(Vec3 from, Vec3 to, float depth);

    Setup setup_;
    MarchingSquares squares_;
    MeshPtr face_ = std::make_shared<Mesh>();
    MeshPtr walls_ = std::make_shared<Mesh>();
    MeshPtr collision_ = std::make_shared<Mesh>();
    Ref<MeshCollider3D> meshCollider_;
    std::vector<Vec2> path_;
    Vec2 bottomLeftPosition_{0};
    Vec2 bottomRightPosition_{0};
};

} // namespace game::level
