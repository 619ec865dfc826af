#pragma once

#include "game/level/objects/CollisionReporter.h"
#include "game/level/objects/obstacles/BaseObstacle.h"

namespace game::level {

/// A floor that gives way, once the level is played, when a prisoner who has touched it has nothing beneath them. One
/// who stood on it drops through: should he come to a stand where he lands, on what the finger left of the ground
/// over the hole under him, the floor digs that away.
class GroundDestroyedBase final : public BaseObstacle, public ICollisionEnterReceiver {
public:
    struct Setup {
        BaseObstacle::Setup obstacle;
        /// What counts as support.
        LayerMask mask = 0;
        std::vector<Ref<Renderer>> piecesRenderers;
    };

    static inline Event<> OnGroundDestroyed;

    explicit GroundDestroyedBase(Setup setup) : BaseObstacle(std::move(setup.obstacle)), setup_(std::move(setup)) {}

    void ProcessCollisionEnter2D(CollisionReporter& reporter, const Collision2D& collisionInfo) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void ApplyColorScheme(const CustomColorScheme& colorScheme) override;
    void LevelManager_OnLevelPlayed(LevelBase& level) { isPlayed_ = true; }
    /// Keeps an eye on one who stood on the floor as it gave way.
    void WatchDrop(const Transform& character);
    void OpenWayDown();

    Setup setup_;
    std::vector<Ref<Transform>> charactersTransforms_;
    bool isPlayed_ = false;
    Ref<const Transform> dropper_;
    float underside_ = 0;
    float dropCheckTime_ = 0;
};

} // namespace game::level
