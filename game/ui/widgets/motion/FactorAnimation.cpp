/*
 * Turns authored timing and two end values into a tween that feeds a setter, and copies such
 * settings between animations.
 */
#include "game/ui/widgets/motion/FactorAnimation.h"

#include "platform/tween/Tweens.h"

namespace game::ui {

void CommonAnimation::SetupData(const CommonAnimation& animation)
{
    duration = animation.duration;
    curve = animation.curve;
    delay = animation.delay;
    shouldUseUnscaledDeltaTime = animation.shouldUseUnscaledDeltaTime;
}

Tween FactorAnimation::Play(std::function<void(float)> setter, const Trackable* handler, Callback<> callback,
                            bool isReversed) const
{
    // Only the ends are swapped, not the curve: a slow start from 0 to 1 is, reversed, still a
    // slow start from 1 to 0.
    const float from = isReversed ? endValue : beginValue;
    const float to = isReversed ? beginValue : endValue;
    const Tween tween = Tweens::Float(handler, from, to, duration, std::move(setter))
                            .Delayed(delay)
                            .Eased(curve)
                            .Unscaled(shouldUseUnscaledDeltaTime)
                            .OnComplete(std::move(callback));
    return loop ? tween.Looped(Tween::kForever, loopType) : tween;
}

void FactorAnimation::SetupData(const FactorAnimation& animation)
{
    // The qualified name selects the base version; without it this overload would match again and
    // call itself forever.
    CommonAnimation::SetupData(animation);
    beginValue = animation.beginValue;
    endValue = animation.endValue;
}

} // namespace game::ui
