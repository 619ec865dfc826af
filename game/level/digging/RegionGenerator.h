#pragma once

#include "game/level/digging/DensityMap.h"
#include "platform/scene/Component.h"

namespace game::level {

class MeshGenerator;

/// One rectangle of diggable ground, centred on its object, which also carries its `MeshGenerator`. The `Stamp`s on
/// and below the object carve its first shape when it starts. Positions are in world space.
class RegionGenerator final : public Component {
public:
    struct Setup {
        /// The distance between grid nodes.
        float scale = 1;
        /// In nodes.
        int width = 0;
        int height = 0;
    };

    explicit RegionGenerator(Setup setup) : setup_(setup) {}

    const DensityMap& Map() const { return map_; }

    /// Cuts and shows the result at once. The hole is 0.7 times `radius`.
    void Cut(Vec3 position, float radius);
    /// The corners go clockwise from the left top.
    void Cut(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// These change only the densities; `RegenerateMesh` shows them.
    void CutInMap(Vec3 position, float radius);
    void CutInMap(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// Costs nothing when no density has changed since the last time.
    void RegenerateMesh();

private:
    void OnCreate() override;
    void OnStart() override;
    Vec3 FromBottomLeft(Vec3 position) const;

    Setup setup_;
    DensityMap map_;
    Ref<MeshGenerator> meshGenerator_;
    Vec3 offset_{0};
    bool isMeshStale_ = false;
};

} // namespace game::level
