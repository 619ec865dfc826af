#pragma once

#include "game/Vocabulary.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

#include <variant>

namespace platform {
class CanvasGroup;
}

namespace game::ui {

/// The timing of one part of an element's entrance.
struct TweenSettings {
    struct TweenParams {
        float delay = 0;
        std::variant<Ease, Curve> ease;

        Tween ApplyTo(const Tween& tween) const;
    };

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    /// Used only with `Ease::Custom`.
    Curve curve;

    TweenParams GetTweenParams() const;
};

/// From a uniform scale to 1.
struct ScaleTweenSettings : TweenSettings {
    float startValue = 0;
};

/// From an alpha of the element's canvas group to 1.
struct FadeTweenSettings : TweenSettings {
    float startValue = 0;
};

/// From a local position to the element's own.
struct LocalMoveTweenSettings : TweenSettings {
    Vec2 startValue{0};
};

/// Anything but `Start` selects the target value.
enum class AnimationTargetValueType { None, Target, Start };

/// Something that can be put at, or animated to, its start or its target value.
class IAnimationTween {
public:
    virtual ~IAnimationTween() = default;

    virtual Tween Animate(AnimationTargetValueType animationTargetValueType) = 0;
    virtual void ForceSetTargetValue(AnimationTargetValueType animationTargetValueType) = 0;
};

class ScaleAnimationTween final : public IAnimationTween {
public:
    ScaleAnimationTween(SceneObject& element, ScaleTweenSettings scaleSettings);

    Tween Animate(AnimationTargetValueType type) override;
    void ForceSetTargetValue(AnimationTargetValueType type) override;

private:
    float Value(AnimationTargetValueType type) const;

    Ref<Transform> element_;
    ScaleTweenSettings scaleSettings_;
};

/// The element's controls are deaf while it fades.
class FadeAnimationTween final : public IAnimationTween {
public:
    /// Adds a canvas group to an element without one.
    FadeAnimationTween(SceneObject& element, FadeTweenSettings fadeSettings);

    Tween Animate(AnimationTargetValueType type) override;
    void ForceSetTargetValue(AnimationTargetValueType type) override;

private:
    float Value(AnimationTargetValueType type) const;

    Ref<CanvasGroup> group_;
    FadeTweenSettings fadeSettings_;
};

/// The target is where the element stands when this is made.
class LocalMoveAnimationTween final : public IAnimationTween {
public:
    LocalMoveAnimationTween(SceneObject& element, LocalMoveTweenSettings moveSettings);

    Tween Animate(AnimationTargetValueType type) override;
    void ForceSetTargetValue(AnimationTargetValueType type) override;

private:
    Vec3 Value(AnimationTargetValueType type) const;

    Ref<Transform> element_;
    LocalMoveTweenSettings moveSettings_;
    Vec3 targetValue_;
};

} // namespace game::ui
