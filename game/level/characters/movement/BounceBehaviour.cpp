/*
 * Runs one tween sequence per scale axis, out to the target and back to rest, so height and depth
 * bounce side by side on their own timings.
 */
#include "game/level/characters/movement/BounceBehaviour.h"

#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace game::level {
namespace {

constexpr int kHeight = 1;
constexpr int kDepth = 2;
/// The squash is sudden and the stretch is not.
constexpr float kHeightInShare = 0.1f;
constexpr float kDepthInShare = 0.5f;

} // namespace

void BounceBehaviour::Bounce()
{
    // Both axes' sequences belong to this owner, so one kill before either is made clears both; a
    // kill inside BounceAxis would end the first axis again.
    Tweens::Kill(this);
    BounceAxis(kHeight, setup_.defaultScaleY, setup_.targetScaleY, kHeightInShare, setup_.scaleYInCurve,
               setup_.scaleYOutCurve);
    BounceAxis(kDepth, setup_.defaultScaleZ, setup_.targetScaleZ, kDepthInShare, setup_.scaleZInCurve,
               setup_.scaleZOutCurve);
}

void BounceBehaviour::BounceAxis(int axis, float rest, float target, float inShare, const Curve& inCurve,
                                 const Curve& outCurve)
{
    if (target == rest)
        return;
    Transform& transform = GetTransform();
    // With rest 1, target 0.5 and a present scale of 0.75 this is 0.5: half the way in remains, so
    // it gets half the time.
    const float wayLeft = (target - transform.LocalScale()[axis]) / (target - rest);
    Tweens::Sequence(this)
        .Append(
            Tweens::ScaleAxis(this, transform, axis, target, wayLeft * inShare * setup_.stopDuration).Eased(inCurve))
        .Append(Tweens::ScaleAxis(this, transform, axis, rest, (1 - inShare) * setup_.stopDuration).Eased(outCurve));
}

void BounceBehaviour::OnDestroy()
{
    Tweens::Kill(this);
    GetTransform().SetLocalScale(Vec3(1));
}

} // namespace game::level
