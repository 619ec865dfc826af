#include "game/level/characters/DirectableCharacter.h"

#include "game/level/characters/checkers/RaycastChecker.h"
#include "game/level/characters/checkers/SphereChecker.h"
#include "game/shell/state/GameStatistics.h"
#include "platform/core/Time.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/tween/Tweens.h"

namespace game::level {
namespace {

/// How much further along a climb counts as getting on.
constexpr float kProgress = 0.05f;
/// A climb is over when the probe has been clear this long.
constexpr float kClimbOver = 0.5f;
/// A body at rest on its floor moves slower than this.
constexpr float kStillSpeed = 0.05f;
/// One that slides back faster than this, after it gave up a climb, is still on its way to the foot.
constexpr float kBriskSlide = 0.3f;

} // namespace

void DirectableCharacter::Initialize()
{
    BaseCharacter::Initialize();
    walking_.charactersCheckersController->Initialize(*this);
    walking_.obstaclesCheckersController->Initialize(*this);
    directionType_ = DirectionType::Right;
    MainCollider()->SetMaterial(walking_.staticPhysicsMaterial);
    MainBody()->SetGravityScale(GameStats().CharacterGravityScale());
}

void DirectableCharacter::CustomFixedUpdate(float fixedDeltaTime)
{
    if (IsDead())
        return;
    BaseCharacter::CustomFixedUpdate(fixedDeltaTime);
}

void DirectableCharacter::MoveToTargetPosition(std::optional<Vec2>, bool)
{
    if (IsDead())
        return;
    if (IsDisabled() || IsClimbing() || !IsMoveAllowed())
        return StopMoving();
    UpdateDirection(CurrentDirection());
    if (IsGivingUp(walking_.obstaclesCheckersController->IsObstacleDetected()) || IsBlocked())
        return StopMoving();

    SetIsForceEnabled(true);
    if (Speed() < GameStats().CharacterMaxMovementSpeed())
        MainBody()->AddForce(CurrentDirection() * forceAffect_ * forceFactor_ * GameStats().CharacterMovementForce());
    MainCollider()->SetMaterial(walking_.dynamicPhysicsMaterial);
}

void DirectableCharacter::StopMoving()
{
    // A rule of ours: a faller grips nothing, so that what it brushes on the way down never holds it up.
    MainCollider()->SetMaterial(IsFalling() ? walking_.dynamicPhysicsMaterial : walking_.staticPhysicsMaterial);
    SetIsForceEnabled(false);
}

bool DirectableCharacter::IsBlocked() const
{
    return walking_.charactersCheckersController->IsObstacleDetected(CurrentDirection()) ||
           walking_.obstaclesCheckersController->IsObstacleDetected();
}

bool DirectableCharacter::IsGivingUp(bool isStoppedByProbe)
{
    // Only a grip on a floor lets it creep so; a swimmer or one in the air pushes on as the probe lets it.
    const bool isOnItsFeet = IsGrounded() && !IsSwimming();
    if (walking_.climbingPatience <= 0)
        return false;
    const float along = glm::dot(Vec2(Position()), CurrentDirection());
    if (isGivingUp_) {
        // It lets itself slide back for a moment at least, and then for as long as it slides briskly: to the foot of a
        // steep climb, but not down the whole of a slope that its grip all but holds, where the way ahead may open.
        givingUpDuration_ += Time::kFixedStep;
        const float backwards = -glm::dot(MainBody()->Velocity(), CurrentDirection());
        const bool isSettling = givingUpDuration_ < walking_.settlingDuration || backwards >= kBriskSlide;
        if (isOnItsFeet && backwards > -kStillSpeed && isSettling)
            return true;
        isGivingUp_ = false;
        givingUpDuration_ = 0;
        furthest_ = along;
        stuckDuration_ = 0;
    }
    clearDuration_ = isStoppedByProbe ? 0 : clearDuration_ + Time::kFixedStep;
    if (!isOnItsFeet || clearDuration_ >= kClimbOver || along > furthest_ + kProgress) {
        furthest_ = along;
        stuckDuration_ = 0;
        return false;
    }
    stuckDuration_ += Time::kFixedStep;
    isGivingUp_ = stuckDuration_ >= walking_.climbingPatience;
    return isGivingUp_;
}

void DirectableCharacter::SetIsForceEnabled(bool isEnabled)
{
    if (std::exchange(isForceEnabled_, isEnabled) == isEnabled)
        return;
    const float min = walking_.forceFactorRange.MinValue();
    const float max = walking_.forceFactorRange.MaxValue();
    const float distance = isEnabled ? max - forceFactor_ : forceFactor_ - min;
    const float duration = distance * walking_.forceApplyingDuration * (max - min);
    Tweens::Kill(this);
    Tweens::Float(this, forceFactor_, isEnabled ? max : min, duration, [this](float factor) {
        forceFactor_ = factor;
    }).Eased(walking_.forceApplyingCurve);
}

void DirectableCharacter::ProcessDirectionChange()
{
    clearDuration_ = kClimbOver;
    MainBody()->SetVelocity({0, MainBody()->Velocity().y});
}

} // namespace game::level
