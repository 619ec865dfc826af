#pragma once

#include "game/Vocabulary.h"
#include "platform/tween/Tween.h"

namespace game::ui {

/// The timing of an authored animation.
struct CommonAnimation {
    float duration = 0;
    Curve curve;
    float delay = 0;
    bool loop = false;
    LoopType loopType = LoopType::Restart;
    bool shouldUseUnscaledDeltaTime = false;

    float Time() const { return duration + delay; }
    /// Copies everything but the looping.
    void SetupData(const CommonAnimation& animation);
};

/// Runs one number between two values, for any setter.
///
///     FactorAnimation{{.duration = 0.5f, .curve = Curve::EaseInOut()}, 0, 1}
struct FactorAnimation : CommonAnimation {
    float beginValue = 0;
    float endValue = 0;

    /// `handler` owns the tween and is its id. A looping animation never calls back.
    Tween Play(std::function<void(float)> setter, const Trackable* handler, Callback<> callback = {},
               bool isReversed = false) const;
    void SetDelay(float value) { delay = value; }
    using CommonAnimation::SetupData;
    void SetupData(const FactorAnimation& animation);
};

} // namespace game::ui
