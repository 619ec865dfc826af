/*
 * Has the squares builder write the face's vertices and triangles, then adds normals and texture
 * coordinates and raises a wall along every outline segment. The same outlines become the paths of
 * the 2D collider, while a deeper copy of the walls serves the 3D one. Initialize has to come
 * first, because the texture mapping divides by the extent it stores.
 */
#include "game/level/digging/MeshGenerator.h"

#include "game/level/dressing/CustomColorScheme.h"
#include "game/shell/tuning/GameConfig.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace game::level {
namespace {

/// How far the 3D collider reaches to either side of the face, in wall depths, so that no debris gets around it.
constexpr float kCollisionReach = 10;

} // namespace

void MeshGenerator::Initialize(const DensityMap& map)
{
    // Nodes span one step fewer than their count: 5 by 3 nodes at spacing 1 reach 2 and 1 from the
    // centre.
    const Vec2 extent = Vec2(map.Width() - 1, map.Height() - 1) * map.Spacing() / 2.0f;
    bottomLeftPosition_ = -extent;
    bottomRightPosition_ = {extent.x, -extent.y};

    const CustomColorScheme& colorScheme = CurrentColorScheme();
    MeshRenderer& face = *GetObject().Get<MeshRenderer>();
    face.SetMesh(face_);
    face.SetMaterial(colorScheme.groundMaterial);
    face.OwnMaterial().SetColor(Material::kMainColor, colorScheme.groundColor);
    setup_.walls->SetMesh(walls_);
    setup_.walls->OwnMaterial().SetColor(Material::kMainColor, colorScheme.groundColor);
}

void MeshGenerator::GenerateMesh(const DensityMap& map)
{
    squares_.Build(map, face_->vertices, face_->triangles);
    MapFace();
    CreateWallMesh();
}

void MeshGenerator::MapFace()
{
    const size_t count = face_->vertices.size();
    // The normals are all alike, so only entries added by growth need a value.
    face_->normals.resize(count, -kForward);
    face_->uvs.resize(count);

    // u runs from 0 to 1 across the grid, and v from 1 at its bottom to -1 at its top.
    const Vec2 origin(bottomLeftPosition_.x, 0);
    // The height is negative here, which turns v over: the bottom edge divided by itself gives 1.
    const Vec2 extent(bottomRightPosition_.x - bottomLeftPosition_.x, bottomRightPosition_.y);
    std::ranges::transform(face_->vertices, face_->uvs.begin(),
                           [=](Vec3 vertex) { return (Vec2(vertex) - origin) / extent; });
}

void MeshGenerator::CreateWallMesh()
{
    const float depth = GameConfig::Instance().WallDepth();
    walls_->Clear();
    collision_->Clear();
    setup_.wallCollider->SetPathCount(squares_.OutlineCount());
    for (int index = 0; index < squares_.OutlineCount(); ++index) {
        const std::span<const int> outline = squares_.Outline(index);
        path_.clear();
        // Stops before the repeated last vertex, which serves only as the end of the final wall.
        // Five entries make four walls and four path points.
        for (size_t i = 0; i + 1 < outline.size(); ++i) {
            const Vec3 from = face_->vertices[outline[i]];
            AddWall(from, face_->vertices[outline[i + 1]], depth);
            path_.emplace_back(from);
        }
        setup_.wallCollider->SetPath(index, path_);
    }

    // The collider is added on the first rebuild and kept for later ones.
    if (!meshCollider_)
        meshCollider_ = &setup_.walls->GetTransform().Child(0).GetObject().Add<MeshCollider3D>();
    meshCollider_->SetMesh(collision_);
}

void MeshGenerator::AddWall(Vec3 from, Vec3 to, float depth)
{
    // One base index serves both meshes, since they are cleared together and gain four vertices
    // per wall. It must be read before the insertions.
    const int s = static_cast<int>(walls_->vertices.size());
    const Vec3 back = kForward * depth;
    const Vec3 reach = back * kCollisionReach;
    // The segment's direction turned a quarter clockwise: a wall going straight up gets a normal
    // along positive x.
    const Vec3 normal(Normalized(Vec2(to.y - from.y, from.x - to.x)), 0);

    walls_->vertices.insert(walls_->vertices.end(), {from, to, from + back, to + back});
    walls_->triangles.insert(walls_->triangles.end(), {s, s + 3, s + 2, s + 1, s + 3, s});
    walls_->normals.insert(walls_->normals.end(), {normal, normal, normal, normal});
    // With a depth of 2 this spans 20 units to either side of the face, whereas the visible wall
    // runs only from the face to 2 behind it.
    collision_->vertices.insert(collision_->vertices.end(), {from - reach, to - reach, from + reach, to + reach});
    collision_->triangles.insert(collision_->triangles.end(), {s, s + 3, s + 2, s + 3, s, s + 1});
    collision_->normals.insert(collision_->normals.end(), {normal, normal, normal, normal});
}

} // namespace game::level
