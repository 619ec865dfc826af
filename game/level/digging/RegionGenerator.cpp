/*
 * Moves world positions into the grid's own coordinates, cuts them into the density map and notes
 * whether anything changed. The mesh is rebuilt only on that note, so many cuts can share one
 * rebuild.
 */
#include "game/level/digging/RegionGenerator.h"

#include "game/level/digging/MeshGenerator.h"
#include "game/level/digging/Stamp.h"
#include "platform/scene/SceneObject.h"

namespace game::level {

void RegionGenerator::OnCreate()
{
    meshGenerator_ = GetObject().Get<MeshGenerator>();
    // Half the grid's extent: 11 by 5 nodes at scale 0.5 give 2.5 and 1.
    offset_ = Vec3(setup_.width - 1, setup_.height - 1, -2) * setup_.scale / 2.0f;
}

void RegionGenerator::OnStart()
{
    map_ = DensityMap(setup_.width, setup_.height, setup_.scale);
    for (const Stamp* stamp : GetObject().GetAllInChildren<Stamp>())
        stamp->CutStamp(*this);
    meshGenerator_->Initialize(map_);
    // Forces the first build, as a region without stamps has changed no density.
    isMeshStale_ = true;
    RegenerateMesh();
}

void RegionGenerator::Cut(Vec3 position, float radius)
{
    CutInMap(position, radius);
    RegenerateMesh();
}

void RegionGenerator::Cut(Vec3 a, Vec3 b, Vec3 c, Vec3 d)
{
    CutInMap(a, b, c, d);
    RegenerateMesh();
}

void RegionGenerator::CutInMap(Vec3 position, float radius)
{
    // Or-ing keeps a change noted by an earlier cut when this one alters nothing.
    isMeshStale_ |= map_.CutCircle(FromBottomLeft(position), radius);
}

void RegionGenerator::CutInMap(Vec3 a, Vec3 b, Vec3 c, Vec3 d)
{
    const Transform& transform = GetTransform();
    const auto toMap = [&](Vec3 corner) {
        return Vec2(transform.InverseTransformDirection(FromBottomLeft(corner)) / transform.LossyScale());
    };
    isMeshStale_ |= map_.CutQuad(toMap(a), toMap(b), toMap(c), toMap(d));
}

void RegionGenerator::RegenerateMesh()
{
    // Clears the note as it reads it, so a second call without a new cut does nothing.
    if (std::exchange(isMeshStale_, false))
        meshGenerator_->GenerateMesh(map_);
}

Vec3 RegionGenerator::FromBottomLeft(Vec3 position) const
{
    return position + (offset_ - GetTransform().Position());
}

} // namespace game::level
