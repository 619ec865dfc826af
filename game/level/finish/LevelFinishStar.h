#pragma once

#include "game/Vocabulary.h"
#include "platform/core/Callback.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace game::level {

/// One of the stars over the car.
class LevelFinishStar final : public Component {
public:
    bool IsVisible() const { return isVisible_; }
    /// A star of a hidden widget appears without its effect.
    void SetIsHidden(bool isHidden) { isHidden_ = isHidden; }

    /// A star that is visible already completes at once.
    void Show(float showDelay, float showDuration, const Curve& showCurve, Callback<LevelFinishStar&> onComplete);
    void Hide();

private:
    void PlayEffect();

    bool isVisible_ = true;
    bool isHidden_ = false;
};

} // namespace game::level
