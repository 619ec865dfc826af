/*
 * Swings the camera's head out and back on each side in an endless sequence, pausing at both far
 * ends.
 */
#include "game/level/objects/hazards/CameraObstacle.h"

#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace game::level {

void CameraObstacle::TogglePlay(bool isPlay)
{
    if (isPlay)
        StartRotate();
    else
        StopRotate();
}

void CameraObstacle::StartRotate()
{
    // Ends a sweep already running, or two sequences would turn the same head.
    StopRotate();
    Transform& head = *setup_.rotationTarget;
    const Vec3 start = head.LocalEulerAngles();
    const Sequence sweep = Tweens::Sequence(this);
    const auto appendSwing = [&](float angle, float pause) {
        // Speed sets the time, so wide swings take longer: 45 degrees at 30 a second take 1.5
        // seconds each way. The absolute value allows for negative angles.
        const float duration = std::abs(angle) / setup_.speed;
        sweep.Append(Tweens::RotateLocal(this, head, start + Vec3(angle, 0, 0), duration).Eased(Ease::Linear))
            .Wait(pause)
            .Append(Tweens::RotateLocal(this, head, start, duration).Eased(Ease::Linear));
    };
    appendSwing(setup_.leftAngle, setup_.leftPause);
    appendSwing(setup_.rightAngle, setup_.rightPause);
    sweep.Looped();
}

void CameraObstacle::StopRotate()
{
    Tweens::Kill(this);
}

} // namespace game::level
