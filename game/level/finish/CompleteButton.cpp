/*
 * Drives the button's scale with tweens, guarded by flags so that showing, hiding and bouncing
 * never overlap. Show and Hide may be called every frame, since they act only on a change.
 */
#include "game/level/finish/CompleteButton.h"

#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace game::level {

void CompleteButton::OnCreate()
{
    // Matches the initial isHidden_, so the first Show grows from nothing.
    GetTransform().SetLocalScale(Vec3(0));
}

void CompleteButton::Show()
{
    if (isHidden_)
        ChangeState(false, setup_.showDuration, setup_.showDelay, setup_.showCurve);
}

void CompleteButton::Hide()
{
    if (!isHidden_)
        ChangeState(true, setup_.hideDuration, setup_.hideDelay, setup_.hideCurve);
}

void CompleteButton::ChangeState(bool isHidden, float duration, float delay, const Curve& curve)
{
    // Flips at the start of the animation, so a Hide during the growth takes effect at once.
    isHidden_ = isHidden;
    isChangingState_ = true;
    // A bounce that is cut short never reports its end.
    isBouncing_ = false;
    Tweens::Kill(this);
    Tweens::Scale(this, GetTransform(), isHidden ? 0.0f : 1.0f, duration)
        .Delayed(delay)
        .Eased(curve)
        .OnComplete([this] { isChangingState_ = false; });
}

void CompleteButton::OnUpdate()
{
    if (isBouncing_ || isHidden_ || isChangingState_ || !bouncingRequest_)
        return;

    // Set before the tween starts, or the next frame would start another bounce.
    isBouncing_ = true;
    Tweens::Scale(this, GetTransform(), setup_.bounceScale, setup_.bounceDuration)
        .Eased(setup_.bounceCurve)
        .Looped(2, LoopType::Yoyo)
        .OnComplete([this] { isBouncing_ = false; });
}

} // namespace game::level
