/*
 * Walks a worker along a graph of points, with one tween for each leg and a turn towards the
 * current point in every frame. The end of a leg picks a random next point, which starts the next
 * leg, until a point has none. The unlocking of a building stops both the tween and the turning,
 * then starts the dance.
 */
#include "game/builder/construction/Character.h"

#include "framework/core/collections/ArrayExtension.h"
#include "game/builder/BuilderManager.h"
#include "platform/animation/Animator.h"
#include "platform/tween/Tweens.h"

namespace game::builder {
namespace {

constexpr AnimatorKey RunTypeParameterId = "RunType";
constexpr AnimatorKey DanceTypeParameterId = "DanceType";
constexpr AnimatorKey DanceTriggerId = "Dance";

/// The number of any member but None.
template <class Style>
float RandomStyle()
{
    // Counting from 1 skips None. RunType has 7 members, so the call is Range(1, 7), and its
    // result must stay within 1 to 6.
    return static_cast<float>(Random::Range(1, static_cast<int>(EnumValues<Style>().size())));
}

} // namespace

void CharacterAnimationController::OnCreate()
{
    setup_.animator->SetFloat(RunTypeParameterId, RandomStyle<RunType>());
    setup_.animator->SetFloat(DanceTypeParameterId, RandomStyle<DanceType>());
}

void CharacterAnimationController::Dance()
{
    setup_.animator->SetTrigger(DanceTriggerId);
}

void Character::OnEnable()
{
    BuilderManager::OnBuildingUnlocked.Subscribe(this, &Character::BuilderManager_OnBuildingUnlocked);
}

void Character::OnDisable()
{
    BuilderManager::OnBuildingUnlocked.UnsubscribeAll(this);
}

void Character::OnUpdate()
{
    // Empty on the way out of the car and during the dance, when the worker keeps the rotation it
    // has.
    if (!currentPoint_)
        return;
    Transform& body = GetTransform();
    const Vec3 direction = Normalized(currentPoint_->GetTransform().Position() - body.Position());
    // On the point itself there is no direction to look in, so the rotation stays.
    if (direction != Vec3(0))
        body.SetRotation(Slerp(body.Rotation(), LookRotation(direction), RotationLerpFactor));
}

void Character::MoveToPoint(Vec3 targetPoint, bool shouldBoost, Callback<> finishCallback)
{
    Tweens::Kill(this);
    const float speed = setup_.speed * (shouldBoost ? setup_.speedBoostFactor : 1);
    // Duration follows from distance, so the pace is the same on long and short legs: at speed 2
    // with a boost of 1.5, 6 units take 6 / 3 = 2 seconds. The speed must not be zero.
    Tweens::Move(this, GetTransform(), targetPoint, glm::distance(GetTransform().Position(), targetPoint) / speed)
        .Eased(Ease::Linear)
        .OnComplete(std::move(finishCallback));
}

void Character::MoveToRoutePoint(CharacterRoutePoint& point, bool shouldBoost)
{
    currentPoint_ = &point;
    MoveToPoint(point.GetTransform().Position(), shouldBoost, {this, &Character::OnRoutePointReached});
}

void Character::OnRoutePointReached()
{
    // Passing false means that a boost lasts for one leg and the wandering goes on at plain speed.
    if (currentPoint_ && !currentPoint_->NextPoints().empty())
        MoveToRoutePoint(*ArrayExtension::RandomObject(currentPoint_->NextPoints()), false);
}

void Character::BuilderManager_OnBuildingUnlocked()
{
    Tweens::Kill(this);
    currentPoint_ = nullptr;
    setup_.animationController->Dance();
}

} // namespace game::builder
