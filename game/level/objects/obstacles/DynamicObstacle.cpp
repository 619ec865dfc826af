#include "game/level/objects/obstacles/DynamicObstacle.h"

#include "platform/physics2d/Body2D.h"

namespace game::level {
namespace {

constexpr float kHardContactSpeed = 5;

} // namespace

DynamicObstacle::DynamicObstacle(Setup setup) : BaseObstacle(std::move(setup.obstacle)), body_(setup.body) {}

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
