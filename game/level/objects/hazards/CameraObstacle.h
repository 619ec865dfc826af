#pragma once

#include "game/level/objects/hazards/Radar.h"
#include "game/level/objects/obstacles/BaseObstacle.h"

namespace game::level {

/// A security camera that sweeps its beam to one side and then the other.
class CameraObstacle final : public BaseObstacle {
public:
    struct Setup {
        BaseObstacle::Setup obstacle;
        /// Degrees about the turning part's x axis, from where it starts; opposite signs sweep to both sides.
        float leftAngle = 0;
        float rightAngle = 0;
        float leftPause = 0;
        float rightPause = 0;
        /// Degrees a second.
        float speed = 1;
        Ref<Radar> radar;
        Ref<Transform> rotationTarget;
    };

    explicit CameraObstacle(Setup setup) : BaseObstacle(std::move(setup.obstacle)), setup_(std::move(setup)) {}

    void TogglePlay(bool isPlay);
    void StartRotate();
    void StopRotate();

private:
    void ApplyColorScheme(const CustomColorScheme& colorScheme) override {}

    Setup setup_;
};

} // namespace game::level
