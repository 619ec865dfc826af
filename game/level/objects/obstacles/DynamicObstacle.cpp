/*
 * Adds to the base obstacle a squash along the height and a flag that tells when the object is
 * animating. The flag is raised by a hard contact or by the start of a squash, and the end of a
 * squash lowers it.
 */
#include "game/level/objects/obstacles/DynamicObstacle.h"

#include "platform/physics2d/Body2D.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace game::level {
namespace {

constexpr float kHardContactSpeed = 5;
constexpr int kHeightAxis = 1;
constexpr float kSquashLegDuration = 0.2f;

} // namespace

DynamicObstacle::DynamicObstacle(Setup setup) : BaseObstacle(std::move(setup.obstacle)), body_(setup.body) {}

void DynamicObstacle::Squash()
{
    // Finishing a running squash first restores the full height, which is read below, and lowers
    // the flag, which is then raised again.
    Tweens::Complete(&squashTweenId_);
    isAnimating_ = true;
    const float height = GetTransform().LocalScale().y;
    const Sequence squash = Tweens::Sequence(this);
    // A height of 2 goes to 1.6, then 2.4, then back to 2, in three legs of 0.2 seconds.
    for (const float share : {0.8f, 1.2f, 1.0f})
        squash.Append(Tweens::ScaleAxis(this, GetTransform(), kHeightAxis, share * height, kSquashLegDuration));
    squash.Eased(Ease::InOutBounce).WithId(&squashTweenId_).OnComplete([this] { isAnimating_ = false; });
}

void DynamicObstacle::ProcessCollisionEnter2D(CollisionReporter&, const Collision2D&)
{
    if (body_ && glm::length(body_->Velocity()) > kHardContactSpeed)
        isAnimating_ = true;
}

void DynamicObstacle::ApplyColorScheme(const CustomColorScheme& colorScheme)
{
    TintSharedMaterials(Renderers(), colorScheme.dynamicObstaclesColor);
}

} // namespace game::level
