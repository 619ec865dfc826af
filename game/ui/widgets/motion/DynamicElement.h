#pragma once

#include "game/ui/widgets/motion/AnimationTweens.h"
#include "platform/core/Event.h"

namespace game::ui {

/// An interface element that grows, fades or slides in. Disabled halfway, it jumps to where it was going.
class DynamicElement final : public Component, public IAnimationTween {
public:
    using AnimationSettings = std::variant<LocalMoveTweenSettings, ScaleTweenSettings, FadeTweenSettings>;

    struct Setup {
        /// At most one of each kind.
        std::vector<AnimationSettings> animationsSettings;
    };

    explicit DynamicElement(Setup setup) : setup_(std::move(setup)) {}

    Event<DynamicElement&> OnSequenceComplete;

    /// Builds the tweens, once.
    void Initialize();
    Tween Animate(AnimationTargetValueType animationTargetValueType) override;
    void ForceSetTargetValue(AnimationTargetValueType animationTargetValueType) override;
    Tween StartAnimationFromStartValue();

    const std::vector<AnimationSettings>& AnimationsSettings() const { return setup_.animationsSettings; }
    SceneObject& TargetObject() const { return GetObject(); }

private:
    void OnCreate() override { Initialize(); }
    void OnDisable() override;

    Setup setup_;
    std::vector<std::unique_ptr<IAnimationTween>> animationTweens_;
};

/// Brings its elements in one after another, every time it is enabled.
class DynamicElementsSequence final : public Component {
public:
    struct DynamicElementDelay {
        Ref<DynamicElement> animationTween;
        float delay = 0;
    };
    struct Setup {
        float commonDelay = 0;
        std::vector<DynamicElementDelay> dynamicElementDelays;
    };

    explicit DynamicElementsSequence(Setup setup) : setup_(std::move(setup)) {}

    void RunSequence();
    /// For templates: appends one element.
    void AddElement(DynamicElement& element, float delay);
    /// For templates: replaces the list with every element on and under this object, without delays.
    void FindAllDynamicElements();

private:
    void OnCreate() override;
    void OnEnable() override { RunSequence(); }
    void OnUpdate() override;

    Setup setup_;
};

} // namespace game::ui
