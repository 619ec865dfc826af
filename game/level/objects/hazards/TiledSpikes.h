#pragma once

#include "game/level/objects/Tile3D.h"
#include "game/level/objects/obstacles/BaseObstacle.h"

namespace game::level {

/// A row of spike tiles along x that kills the prisoners who touch it.
class TiledSpikes final : public BaseObstacle, public ICollisionEnterReceiver {
public:
    struct Setup {
        Ref<Transform> tilesRoot;
        int tilesCount = 0;
    };

    explicit TiledSpikes(Setup setup) : BaseObstacle({}), setup_(std::move(setup)) {}

    void Rebuild();
    void RemoveAllTiles();

    void ProcessCollisionEnter2D(CollisionReporter& reporter, const Collision2D& collisionInfo) override;

private:
    void OnCreate() override;
    void ApplyColorScheme(const CustomColorScheme& colorScheme) override;

    Setup setup_;
    std::vector<Ref<Tile3D>> tiles_;
    TemplatePtr tilePrefab_;
};

} // namespace game::level
