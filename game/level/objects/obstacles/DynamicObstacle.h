#pragma once

#include "game/level/objects/CollisionReporter.h"
#include "game/level/objects/obstacles/BaseObstacle.h"

namespace game::level {

/// A boulder or block that falls when the ground under it is dug away.
class DynamicObstacle final : public BaseObstacle, public ICollisionEnterReceiver {
public:
    struct Setup {
        BaseObstacle::Setup obstacle;
        Ref<Body2D> body;
    };

    explicit DynamicObstacle(Setup setup);

    /// Whether it has hit something at speed.
    bool IsAnimating() const { return isAnimating_; }

    void ProcessCollisionEnter2D(CollisionReporter& reporter, const Collision2D& collisionInfo) override;

private:
    void ApplyColorScheme(const CustomColorScheme& colorScheme) override;

    Ref<Body2D> body_;
    bool isAnimating_ = false;
};

} // namespace game::level
