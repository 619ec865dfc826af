#pragma once

#include "game/shell/loop/Updater.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace game::rewards {

/// Tells a brisk sideways stroke of the first finger, anywhere on the screen.
class CollectionSwipeRecognizer final : public Component, public IUpdatable {
public:
    struct Setup {
        /// How far the cosine between the stroke and the horizontal may fall short of 1.
        float swipeDirectionMaxDeviation = 0;
        /// In screen widths a second.
        double minSwipeSpeed = 0;
    };

    explicit CollectionSwipeRecognizer(Setup setup) : setup_(setup) {}

    Event<> OnLeftSwipeRecognized;
    Event<> OnRightSwipeRecognized;

    void Initialize();
    void Deinitialize();
    void CustomUpdate(float deltaTime) override;

private:
    void EndTouch(Vec2 position);

    Setup setup_;
    std::optional<Vec2> lastTouchBeginPosition_;
    DateTime lastTouchBeginTime_;
};

} // namespace game::rewards
