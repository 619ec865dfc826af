/*
 * Breaks a crate once, either by a direct call to Kill or by a contact with enough energy. The
 * break destroys the object and plays a taptic, and, if particles are enabled, an effect and a
 * sound chosen by size.
 */
#include "game/level/objects/obstacles/WoodenObstacle.h"

#include "game/level/objects/SceneObjectTyper.h"
#include "game/shell/developer/CustomDevContent.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/feedback/TapticManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/ui/widgets/Effects.h"
#include "platform/core/Random.h"
#include "platform/physics2d/Body2D.h"

namespace game::level {
namespace {

// Picks one of two sounds with even odds; sizes S and M share a pair.
const char* RandomBreakSound(WoodenObstacle::BoxSize size)
{
    const bool isFirst = Random::Value() < 0.5f;
    if (size == WoodenObstacle::BoxSize::L)
        return isFirst ? SoundsKeys::destroy_box_L_1 : SoundsKeys::destroy_box_L_2;
    return isFirst ? SoundsKeys::destroy_box_M_1 : SoundsKeys::destroy_box_M_2;
}

} // namespace

void WoodenObstacle::Kill()
{
    // Indexed by the value of BoxSize, so the order must follow that enum.
    constexpr const char* kEffectsBySize[] = {"VFX_WoodenBox_S", "VFX_WoodenBox_M", "VFX_WoodenBox_L"};
    // Several contacts may ask for the break, but only the first gets through.
    if (std::exchange(isKilled_, true))
        return;
    // The position is still read below, so the object has to outlast this call until the method
    // ends.
    GetObject().Destroy();
    const bool hasEffect = CustomDevContent::IsParticlesEnabled();
    if (hasEffect)
        ui::PlayEffectAt(kEffectsBySize[static_cast<int>(setup_.size)], GetTransform().Position());
    Game().Taptic()->Play(TapticType::WoodenBoxDestroying);
    if (hasEffect)
        Game().Sounds()->Play(RandomBreakSound(setup_.size));
}

void WoodenObstacle::ProcessCollisionEnter2D(CollisionReporter&, const Collision2D& collisionInfo)
{
    // Without a body there is no mass to reckon with, and contacts with untagged objects do not
    // count.
    const Body2D* body = collisionInfo.own.AttachedBody();
    if (!body || !SceneObjectTyper::Of(collisionInfo.other))
        return;
    const float speed = glm::length(collisionInfo.relativeVelocity);
    // A mass of 2 at a relative speed of 3 gives 9, which breaks a crate with a limit of 8 but not
    // one with a limit of 9.
    if (0.5f * body->Mass() * speed * speed > setup_.energyToDestroy)
        Kill();
}

} // namespace game::level
