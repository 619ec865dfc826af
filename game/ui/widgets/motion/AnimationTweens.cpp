/*
 * Brings an element to a start value from its settings or to its resting value, by scale, fade or
 * local position. Animate returns a tween with the settings' duration, delay and ease, while
 * ForceSetTargetValue jumps there at once. Both take their goal from Value, where anything but
 * Start means the resting value.
 */
#include "game/ui/widgets/motion/AnimationTweens.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace game::ui {

TweenSettings::TweenParams TweenSettings::GetTweenParams() const
{
    if (ease == Ease::Custom)
        return {delay, curve};
    return {delay, ease};
}

Tween TweenSettings::TweenParams::ApplyTo(const Tween& tween) const
{
    // The variant holds a named ease or a curve; the visit picks the Eased overload for whichever
    // it is.
    return std::visit([&](const auto& shape) { return tween.Delayed(delay).Eased(shape); }, ease);
}

ScaleAnimationTween::ScaleAnimationTween(SceneObject& element, ScaleTweenSettings scaleSettings)
    : element_(&element.GetTransform()), scaleSettings_(std::move(scaleSettings))
{}

Tween ScaleAnimationTween::Animate(AnimationTargetValueType type)
{
    return scaleSettings_.GetTweenParams().ApplyTo(
        Tweens::Scale(element_, *element_, Value(type), scaleSettings_.duration));
}

void ScaleAnimationTween::ForceSetTargetValue(AnimationTargetValueType type)
{
    element_->SetLocalScale(Vec3(Value(type)));
}

float ScaleAnimationTween::Value(AnimationTargetValueType type) const
{
    return type == AnimationTargetValueType::Start ? scaleSettings_.startValue : 1;
}

FadeAnimationTween::FadeAnimationTween(SceneObject& element, FadeTweenSettings fadeSettings)
    : group_(element.Get<CanvasGroup>()), fadeSettings_(std::move(fadeSettings))
{
    if (!group_)
        group_ = &element.Add<CanvasGroup>();
}

Tween FadeAnimationTween::Animate(AnimationTargetValueType type)
{
    // No presses during the fade; input comes back after a fade in either direction. The callback
    // holds its own copy of group_ rather than this, so it does not need this object to be alive.
    group_->SetInteractable(false);
    return fadeSettings_.GetTweenParams()
        .ApplyTo(Tweens::Fade(group_, *group_, Value(type), fadeSettings_.duration))
        .OnComplete([group = group_] { group->SetInteractable(true); });
}

void FadeAnimationTween::ForceSetTargetValue(AnimationTargetValueType type)
{
    group_->SetAlpha(Value(type));
}

float FadeAnimationTween::Value(AnimationTargetValueType type) const
{
    return type == AnimationTargetValueType::Start ? fadeSettings_.startValue : 1;
}

// The element's place at construction becomes the resting position, so it must not be mid-move
// then. targetValue_ is read through element_, which has to be declared before it.
LocalMoveAnimationTween::LocalMoveAnimationTween(SceneObject& element, LocalMoveTweenSettings moveSettings)
    : element_(&element.GetTransform()), moveSettings_(std::move(moveSettings)), targetValue_(element_->LocalPosition())
{}

Tween LocalMoveAnimationTween::Animate(AnimationTargetValueType type)
{
    return moveSettings_.GetTweenParams().ApplyTo(
        Tweens::MoveLocal(element_, *element_, Value(type), moveSettings_.duration));
}

void LocalMoveAnimationTween::ForceSetTargetValue(AnimationTargetValueType type)
{
    element_->SetLocalPosition(Value(type));
}

Vec3 LocalMoveAnimationTween::Value(AnimationTargetValueType type) const
{
    // Only x and y come from the settings; z stays at its resting depth.
    return type == AnimationTargetValueType::Start ? Vec3(moveSettings_.startValue, targetValue_.z) : targetValue_;
}

} // namespace game::ui
