/*
 * Answers a character's collision with one impulse on its body, a bounce animation and one of two
 * spring sounds picked at random.
 */
#include "game/level/objects/devices/Trampoline.h"

#include "game/level/characters/DirectableCharacter.h"
#include "game/level/objects/SceneObjectTyper.h"
#include "game/shell/feedback/SoundsManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GameStatistics.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/physics2d/Body2D.h"

namespace game::level {
namespace {

constexpr float kSidewaysShare = 0.1f;

} // namespace

void Trampoline::ProcessCollisionEnter2D(CollisionReporter&, const Collision2D& collisionInfo)
{
    const Collider2D& other = collisionInfo.other;
    // Besides the tag, the target must really be a character and have a body to push; otherwise
    // there is no animation or sound either.
    if (!SceneObjectTyper::Is(other, SceneObjectType::Character) ||
        !SceneObjectTyper::Of(other)->TargetAs<BaseCharacter>() || !other.AttachedBody())
        return;
    setup_.animator->SetTrigger("Activate");
    const Vec2 side = setup_.directionType == DirectionType::Left    ? Vec2(-1, 0)
                      : setup_.directionType == DirectionType::Right ? Vec2(1, 0)
                                                                     : Vec2(0, 1);
    // With a multiplier of 10 and a movement force of 20, the sideways share is 2: Left gives (-2,
    // 10), Right gives (2, 10), and with no direction the impulse is (0, 12).
    other.AttachedBody()->AddImpulse(Vec2(0, setup_.forceMultiplier) +
                                     side * GameStats().CharacterMovementForce() * kSidewaysShare);
    Game().Sounds()->Play(Random::Value() < 0.5f ? SoundsKeys::spring_1 : SoundsKeys::spring_2);
}

} // namespace game::level
