/*
 * Turns an element's authored settings into tween objects and plays them together as one sequence,
 * registered under the element's scene object. Every change of value first completes what still
 * runs on that object, so two animations do not pull at the same element.
 * `DynamicElementsSequence` initializes its listed elements, then restarts them all from their
 * start values, each with its own delay.
 */
#include "game/ui/widgets/motion/DynamicElement.h"

#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"

namespace game::ui {
namespace {

std::unique_ptr<IAnimationTween> MakeTween(SceneObject& element, const LocalMoveTweenSettings& settings)
{
    return std::make_unique<LocalMoveAnimationTween>(element, settings);
}

std::unique_ptr<IAnimationTween> MakeTween(SceneObject& element, const ScaleTweenSettings& settings)
{
    return std::make_unique<ScaleAnimationTween>(element, settings);
}

std::unique_ptr<IAnimationTween> MakeTween(SceneObject& element, const FadeTweenSettings& settings)
{
    return std::make_unique<FadeAnimationTween>(element, settings);
}

} // namespace

void DynamicElement::Initialize()
{
    // This is reached from the element's own creation and from a sequence that lists it, in either
    // order. Building again would be more than waste: a move tween takes the position at its
    // making as its target.
    if (!animationTweens_.empty())
        return;
    for (const AnimationSettings& settings : setup_.animationsSettings)
        animationTweens_.push_back(
            std::visit([this](const auto& kind) { return MakeTween(TargetObject(), kind); }, settings));
}

Tween DynamicElement::Animate(AnimationTargetValueType animationTargetValueType)
{
    Tweens::CompleteByTarget(&TargetObject());
    const Sequence sequence = Tweens::Sequence(this);
    for (const auto& tween : animationTweens_)
        sequence.Join(tween->Animate(animationTargetValueType));
    return sequence.WithTarget(&TargetObject()).OnComplete([this] { OnSequenceComplete.Raise(*this); });
}

void DynamicElement::ForceSetTargetValue(AnimationTargetValueType animationTargetValueType)
{
    Tweens::CompleteByTarget(&TargetObject());
    for (const auto& tween : animationTweens_)
        tween->ForceSetTargetValue(animationTargetValueType);
}

Tween DynamicElement::StartAnimationFromStartValue()
{
    ForceSetTargetValue(AnimationTargetValueType::Start);
    return Animate(AnimationTargetValueType::Target);
}

void DynamicElement::OnDisable()
{
    Tweens::CompleteByTarget(&TargetObject());
}

void DynamicElementsSequence::OnCreate()
{
    for (const DynamicElementDelay& entry : setup_.dynamicElementDelays)
        entry.animationTween->Initialize();
}

void DynamicElementsSequence::OnUpdate()
{
    if (Input::WasKeyPressed(Key::P))
        RunSequence();
}

void DynamicElementsSequence::RunSequence()
{
    // The start value is set at once and only the animation waits, so a waiting element already
    // stands at its start. A common delay of 0.2 and an own delay of 0.3 hold it there for 0.5
    // seconds.
    for (const DynamicElementDelay& entry : setup_.dynamicElementDelays)
        entry.animationTween->StartAnimationFromStartValue().Delayed(entry.delay + setup_.commonDelay);
}

void DynamicElementsSequence::AddElement(DynamicElement& element, float delay)
{
    setup_.dynamicElementDelays.push_back({&element, delay});
}

void DynamicElementsSequence::FindAllDynamicElements()
{
    setup_.dynamicElementDelays.clear();
    for (DynamicElement* element : GetObject().GetAllInChildren<DynamicElement>(Search::IncludeInactive))
        AddElement(*element, 0);
}

} // namespace game::ui
