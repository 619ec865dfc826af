#pragma once

#include "game/level/digging/DynamicStamp.h"
#include "game/shell/feedback/SoundHandle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

#include <list>
#include <optional>
#include <vector>

namespace game::level {

class LevelBase;

/// The one way into a level's ground, for the finger, bombs and drills. It sits on the level's root.
class CutController final : public Component, public shell::IUpdatable {
public:
    struct Setup {
        /// The layers of the regions' colliders.
        LayerMask raycastMask = Layers::Mask(Layers::kGround);
        /// The layers of what the finger cannot dig and prisoners walk on: rock, plates and bricks.
        LayerMask floorMask = Layers::Mask(Layers::kObstacle);
    };

    explicit CutController(Setup setup) : setup_(setup) {}

    const std::vector<Ref<RegionGenerator>>& ActiveRegions() const { return activeRegions_; }
    const DynamicStampConfig& CurrentConfig() const { return currentConfig_; }
    void SetCurrentConfig(DynamicStampConfig config) { currentConfig_ = std::move(config); }

    void Initialize();
    void Deinitialize();

    /// The finger's cut, once a frame: starts a growing stamp in each region under it. Without a position it
    /// stops the digging sound. Just over rock, a plate or bricks, a second stamp higher up leaves prisoners who
    /// stand there room to walk on.
    void Cut(std::optional<Vec3> worldPosition);
    /// Cuts every region at once and in silence. The hole is 0.7 times `radius`.
    void Cut(std::optional<Vec3> worldPosition, float radius);
    /// Advances every growing stamp, then rebuilds each region they touched, once.
    void CustomUpdate(float deltaTime) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Where a second stamp goes over a floor that cannot be dug, when the finger's own would leave too low a roof.
    std::optional<Vec3> RaisedStamp(Vec3 finger) const;
    void PlayDigFeedback(Vec3 position);
    void StopDigSound();
    void Level_OnLevelFinished(LevelBase& level, bool isVictory);

    Setup setup_;
    std::vector<Ref<RegionGenerator>> activeRegions_;
    DynamicStampConfig currentConfig_;
    std::list<DynamicStamp> activeDynamicStamps_;
    shell::SoundHandle cutAudioWrapper_;
};

} // namespace game::level
