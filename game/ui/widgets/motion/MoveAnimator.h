#pragma once

#include "game/Vocabulary.h"
#include "platform/math/Curve.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace game::ui {

/// Moves its object to a world position, with an authored delay, duration and ease.
class MoveAnimator final : public Component {
public:
    struct Setup {
        float delay = 0;
        float duration = 0;
        Curve animationCurve;
    };

    explicit MoveAnimator(Setup setup) : setup_(std::move(setup)) {}

    /// Drops a move that is under way. `startCallback` runs when the delay has ended.
    void Move(Vec3 worldPosition, Callback<> startCallback = {}, Callback<> finishCallback = {});

private:
    Setup setup_;
};

} // namespace game::ui
