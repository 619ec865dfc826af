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

    /// From a hit at speed, or the start of a squash, to the end of a squash.
    bool IsAnimating() const { return isAnimating_; }
    /// Squashes and stretches the whole object. A hit does not start it, since the collider would pulse along.
    void Squash();

    void ProcessCollisionEnter2D(CollisionReporter& reporter, const Collision2D& collisionInfo) override;

private:
    void ApplyColorScheme(const CustomColorScheme& colorScheme) override;

    Ref<Body2D> body_;
    TweenId squashTweenId_;
    bool isAnimating_ = false;
};

} // namespace game::level
