#pragma once

#include "game/level/objects/Tile3D.h"
#include "game/level/objects/obstacles/BaseObstacle.h"

namespace game::level {

/// A column of ladder tiles that hangs down from its root. The prisoners who touch it do the climbing.
class TiledLadder final : public BaseObstacle {
public:
    struct Setup {
        Ref<Transform> topPositionAnchor;
        /// Where climbers step off, in turn.
        std::vector<Ref<Transform>> exitAnchors;
        Ref<Transform> tilesRoot;
        int tilesCount = 0;
    };

    explicit TiledLadder(Setup setup) : BaseObstacle({}), setup_(std::move(setup)) {}

    Vec3 TopPositionWorld() const;
    /// Each call hands out the next exit.
    Vec3 ExitPositionWorld();

    void Rebuild();
    /// Also destroys whatever else is under the tiles' root.
    void RemoveAllTiles(bool immediate);
    void UpdateColorScheme();

private:
    void OnCreate() override;
    /// A ladder takes its colour when it is created.
    void ApplyColorScheme(const CustomColorScheme& colorScheme) override {}

    Setup setup_;
    std::vector<Ref<Tile3D>> tiles_;
    TemplatePtr tilePrefab_;
    size_t exitPositionRequestsCount_ = 0;
};

} // namespace game::level
