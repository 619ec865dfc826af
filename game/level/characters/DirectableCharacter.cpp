#include "game/level/characters/DirectableCharacter.h"

#include "game/level/characters/checkers/RaycastChecker.h"
#include "game/level/characters/checkers/SphereChecker.h"
#include "game/shell/state/GameStatistics.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/tween/Tweens.h"

namespace game::level {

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
    if (IsBlocked())
        return StopMoving();

    SetIsForceEnabled(true);
    if (Speed() < GameStats().CharacterMaxMovementSpeed())
        MainBody()->AddForce(CurrentDirection() * forceAffect_ * forceFactor_ * GameStats().CharacterMovementForce());
    MainCollider()->SetMaterial(walking_.dynamicPhysicsMaterial);
}

void DirectableCharacter::StopMoving()
{
    MainCollider()->SetMaterial(walking_.staticPhysicsMaterial);
    SetIsForceEnabled(false);
}

bool DirectableCharacter::IsBlocked() const
{
    return walking_.charactersCheckersController->IsObstacleDetected(CurrentDirection()) ||
           walking_.obstaclesCheckersController->IsObstacleDetected();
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
    MainBody()->SetVelocity({0, MainBody()->Velocity().y});
}

} // namespace game::level
