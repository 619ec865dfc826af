/*
 * Joins a prisoner's parts and turns physics contacts into states: grounded, falling, running,
 * swimming, climbing, disabled and dead. The fixed update derives the first three from the ground
 * checkers and the body's speed, while triggers start swimming and climbing. Most setters act only
 * on a change, and store the new value before they tell sounds, effects, animation and listeners.
 * Death comes in two steps: Kill removes the body at once, and Vanish destroys the whole object
 * after a delay.
 */
#include "game/level/characters/BaseCharacter.h"

#include "framework/core/scheduling/Scheduler.h"
#include "game/level/LevelBase.h"
#include "game/level/LevelManager.h"
#include "game/level/camera/CameraShaker.h"
#include "game/level/camera/FightCloseUpController.h"
#include "game/level/camera/InitialCloseUpController.h"
#include "game/level/camera/VirtualCamera.h"
#include "game/level/characters/CharacterAnimationController.h"
#include "game/level/characters/CharacterWrapper.h"
#include "game/level/characters/checkers/JoinGroupChecker.h"
#include "game/level/characters/checkers/SphereChecker.h"
#include "game/level/characters/fights/CharacterFightBehaviour.h"
#include "game/level/characters/movement/BounceBehaviour.h"
#include "game/level/characters/movement/CarryingBehaviour.h"
#include "game/level/characters/movement/ClimbLadderBehaviour.h"
#include "game/level/characters/skins/CharacterSkinChanger.h"
#include "game/level/objects/car/CharacterFinalBehaviour.h"
#include "game/level/objects/car/InGameCar.h"
#include "game/level/objects/devices/TiledLadder.h"
#include "game/level/objects/explosives/Bomb.h"
#include "game/rewards/shop/ShopManager.h"
#include "game/shell/feedback/TapticManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/shell/state/GameStatistics.h"
#include "game/shell/tuning/GameConfig.h"
#include "game/ui/widgets/hud/GuiAnnouncer.h"

namespace game::level {
namespace {

/// A prisoner who gets into the car, and those this near behind it, are given one more push.
constexpr float kFollowersReach = 7;
constexpr Vec2 kFollowersProbe{0.5f, 1};

bool IsWater(const Collider2D& collider)
{
    return collider.GetObject().Layer() == Layers::kWater;
}

} // namespace

BaseCharacter::BaseCharacter(Setup setup)
    : setup_(std::move(setup)), sounds_(*this, setup_.sounds), effects_(*this, setup_.effects)
{}

// The prisoner's object is a child of its root, so the root is what gets named and destroyed.
SceneObject& BaseCharacter::Root() const
{
    return GetTransform().Parent()->GetObject();
}

void BaseCharacter::Initialize()
{
    // The instance id tells apart prisoners with the same name. It is set first because the camera
    // takes its name from the root.
    Root().SetName(fmt::format("{}({})", Root().Name(), Root().InstanceId()));
    LevelBase& level = *Game().Level()->CurrentLevel();
    setup_.virtualCamera->Initialize(Root().Name());
    setup_.virtualCamera->Confine(level.LevelBorders());
    // The view blends away from the rig after its prisoner has gone.
    setup_.virtualCamera->GetTransform().SetParent(&level.GetTransform());

    UpdateDirection(kRight);
    setup_.groundCheckersController->Initialize(*this);
    setup_.joinGroupChecker->Initialize(*this);

    effects_.PlaySleepEffect();
    effects_.CreateRunEffect();
    effects_.CreateFallEffect();
    sounds_.SetNewTimeToPlayIdleSound();

    setup_.fightBehaviour->Initialize(*this);
    setup_.skinChanger->Initialize();
    // Comes after the fall effect is created, since a change here updates that effect.
    SetIsMoveAllowed(true);
    if (rewards::ShopManager* shop = Game().Shop())
        shop->OnNewItemUnlocked.Subscribe(this, [this] { AnimationController()->ShowNewContentHappiness(); });
}

void BaseCharacter::Deinitialize()
{
    // This and the camera are tested because they may be gone by now; the camera was moved under
    // the level and does not share the prisoner's lifetime.
    if (setup_.joinGroupChecker)
        setup_.joinGroupChecker->Deinitialize();
    if (setup_.virtualCamera)
        setup_.virtualCamera->Deinitialize();
    effects_.DestroySleepEffect();
    // Asks for the scheduler only if there is one, since this can run while the game is being torn
    // down.
    if (IScheduler* scheduler = Scheduler::InstanceIfExist())
        scheduler->UnscheduleAllMethodForTarget(this);
    sounds_.StopAllSounds();
    setup_.fightBehaviour->Deinitialize();
    setup_.skinChanger->Deinitialize();
    if (rewards::ShopManager* shop = Game().Shop())
        shop->OnNewItemUnlocked.UnsubscribeAll(this);
}

void BaseCharacter::CustomDestroy()
{
    // Listeners are told first, while the collider is still on and the root is not yet marked for
    // destruction.
    OnDestroyingStarted.Raise(*this);
    setup_.mainCollider->SetEnabled(false);
    // Stops the fixed update and makes a later Kill do nothing.
    isDead_ = true;
    // Drops pending calls, such as a delayed Vanish, which would otherwise reach a destroyed
    // prisoner.
    Scheduler::Instance().UnscheduleAllMethodForTarget(this);
    Root().Destroy();
}

void BaseCharacter::CustomUpdate(float deltaTime)
{
    // A prisoner who has not stood up yet makes neither idle nor falling sounds.
    if (!isActivated_)
        return;
    if (isMainCharacter_)
        sounds_.UpdateIdleState(deltaTime);
    sounds_.UpdateFallingState(deltaTime);
}

void BaseCharacter::CustomFixedUpdate(float)
{
    // Kill has already destroyed the body and switched the collider off, so there is no movement
    // left to read.
    if (isDead_)
        return;
    const float speed = Speed();
    const bool wasFalling = isFalling_;
    // Grounded is settled before falling, which is worked out from it. A swimmer is never
    // grounded, even when the checkers touch the bottom.
    SetIsGrounded(setup_.groundCheckersController->IsObstacleDetected() && !isSwimming_);
    SetIsFalling(!isGrounded_ && !isClimbing_ && !isSwimming_);
    // A fall may also end in water or on a ladder. Then the landing effect is left out, but the
    // bounce still runs.
    if (wasFalling && !isFalling_) {
        if (!isClimbing_ && !isSwimming_)
            effects_.PlayGroundedEffect();
        setup_.bounceBehaviour->Bounce();
    }

    const Curve& curve = isSwimming_ ? setup_.swimAnimationSpeedCurve : setup_.runAnimationSpeedCurve;
    // With a top speed of 8, a speed of 2 gives 0.25, the point at which the curve is read.
    const float shareOfTopSpeed = InverseLerp(0, std::abs(GameStats().CharacterMaxMovementSpeed()), speed);
    AnimationController()->SetRunSpeed(curve.Evaluate(shareOfTopSpeed));
    SetIsRunning(isGrounded_ && speed > GameConfig::Instance().MaxStayVelocity());
}

void BaseCharacter::ProcessTriggerEnter2D(CollisionReporter&, Collider2D& collider)
{
    if (TiledLadder* ladder = CollisionReporter::TargetOf<TiledLadder>(collider)) {
        ResetBodyParameters();
        ClimbUpLadder(*ladder);
    }
    // EnterCar disables the prisoner, so touching the car again does not start a second entry. A
    // climber is disabled too and cannot enter.
    if (InGameCar* car = CollisionReporter::TargetOf<InGameCar>(collider); car && !isDisabled_)
        EnterCar(*car);
    if (IsWater(collider))
        SetIsSwimming(true);
}

void BaseCharacter::ProcessTriggerExit2D(CollisionReporter&, Collider2D& collider)
{
    if (IsWater(collider))
        SetIsSwimming(false);
}

void BaseCharacter::ProcessCollisionEnter2D(CollisionReporter&, const Collision2D& collisionInfo)
{
    Bomb* bomb = collisionInfo.other.GetObject().Get<Bomb>();
    // A bomb in someone's hands stays there, though those who walk through him touch it too: else two would hold it.
    if (!bomb || setup_.carryingBehaviour->HasObject() || bomb->GetObject().GetInParent<BaseCharacter>())
        return;
    // Subscribed before the activation, so that a detonation starting within it would still be
    // noticed.
    bomb->OnDetonatingStarted.Subscribe(this, &BaseCharacter::DetonatingObject_OnDetonatingStarted);
    bomb->BombActivate();
    setup_.carryingBehaviour->PickUp(*bomb);
}

void BaseCharacter::DetonatingObject_OnDetonatingStarted(DetonatingObject& bomb)
{
    sounds_.ScheduleBombReaction();
    setup_.cameraShaker->DoShake();
    // Frees the hands, which must be empty for the next bomb to be picked up.
    setup_.carryingBehaviour->Drop();
    bomb.OnDetonatingStarted.Unsubscribe(this, &BaseCharacter::DetonatingObject_OnDetonatingStarted);
}

void BaseCharacter::ClimbUpLadder(TiledLadder& ladder)
{
    // A sleeping prisoner, one already climbing and one in the car are all refused.
    if (isDisabled_ || isClimbing_ || !isActivated_)
        return;
    // Set before the climb starts, so that the callback at its end has the last word on the state.
    SetIsClimbing(true);
    setup_.climbLadderBehaviour->ClimbUp(ladder, {this, [this] { SetIsClimbing(false); }});
}

void BaseCharacter::EnterCar(InGameCar& car)
{
    ResetBodyParameters();
    // Turns to the car before UrgeFollowers, which looks for the others behind the prisoner's
    // back.
    UpdateDirection(car.GetTransform().Position() - Position());
    UrgeFollowers();
    // Waits until the followers are urged: with the collider still on, the cast can find this
    // prisoner as well.
    SetIsDisabled(true);
    setup_.characterFinalBehaviour->EnterExit(car, {this, [this] { OnJumpingStarted.Raise(*this); }},
                                              {this, [this] { OnJumpingFinished.Raise(*this); }});
    // On the car, since the prisoner is gone before the announcer is due.
    car.StartRoutine(setup_.announcerSpawner->SpawnRoutine());
}

void BaseCharacter::UrgeFollowers()
{
    const std::vector<Hit2D> hits = Physics2D::CapsuleCast(Position(), kFollowersProbe, 0, -GetTransform().Forward(),
                                                           kFollowersReach, {Layers::Mask(Layers::kCharacter)});
    for (const Hit2D& hit : hits)
        if (BaseCharacter* follower = CharacterWrapper::CharacterOf(*hit.collider))
            follower->MoveToTargetPosition(Position(), true);
}

void BaseCharacter::UpdateDirection(Vec2 direction)
{
    // Only the sideways part counts: a direction of (-3, 5) faces (-1, 0, 0).
    const Vec3 forward = Normalized(Vec3(direction.x, 0, 0));
    // Handled before the rotation, while the transform still has its old facing.
    if (Sign(forward.x) != Sign(GetTransform().Forward().x))
        ProcessDirectionChange();
    // A zero vector gives no facing, so the old one stays, and a prisoner already facing that way
    // is not turned again.
    if (forward != Vec3(0) && glm::dot(forward, GetTransform().Forward()) < 0.9999f)
        GetTransform().SetRotation(LookRotation(forward));
}

// Activation lets the sounds update and ladders be climbed. Silently, the sleep effect still ends,
// but no effect or sound marks the rise.
void BaseCharacter::StandUp(bool silently)
{
    isActivated_ = true;
    AnimationController()->StandUp();
    effects_.DestroySleepEffect();
    if (!silently) {
        effects_.PlayStandUpEffect();
        sounds_.PlayStandUpSound();
    }
}

// Makes the collider solid and hands the body to the physics. It needs the body, so it must not be
// called after Kill.
void BaseCharacter::SetOffTrigger()
{
    setup_.mainCollider->SetTrigger(false);
    setup_.body->SetKinematic(false);
}

void BaseCharacter::ResetBodyParameters()
{
    if (Body2D* body = setup_.body) {
        // Drops the sideways speed but keeps the vertical one, so a fall goes on.
        body->SetVelocity({0, body->Velocity().y});
        body->SetAngularVelocity(0);
    }
}

void BaseCharacter::Kill(float timing, bool acid)
{
    // Only the first call counts, so the event, the vibration and the delayed vanishing happen
    // once.
    if (std::exchange(isDead_, true))
        return;
    setup_.mainCollider->SetEnabled(false);
    setup_.body->DestroyImmediate();
    Game().Taptic()->Play(TapticType::CharacterDie);
    // Raised at the moment of death, not after the delay, so listeners still find the object in
    // the scene.
    OnCharacterKilled.Raise(*this);
    // A negative timing counts as 0: -1 gives no delay, 2 waits two seconds.
    Scheduler::Instance().CallMethodWithDelay(
        this, [this, acid] { Vanish(acid); }, std::max(timing, 0.0f));
}

void BaseCharacter::Vanish(bool acid)
{
    // The last words and the death effect come while the prisoner is still there, before
    // CustomDestroy.
    sounds_.PlayLastWords();
    effects_.PlayDeathEffect(acid);
    CustomDestroy();
    sounds_.PlayDeathSound();
}

void BaseCharacter::ShowHappiness()
{
    AnimationController()->ShowHappiness();
}

void BaseCharacter::SetIsFightCloseUpEnabled(bool isEnabled)
{
    setup_.fightCloseUpController->SetIsEnabled(isEnabled);
}

void BaseCharacter::SetIsInitialCloseUpEnabled(bool isEnabled, bool forced)
{
    setup_.initialCloseUpController->SetIsEnabled(isEnabled, forced);
}

bool BaseCharacter::IsAlone() const
{
    // Being alone is not stored anywhere; the sitting animation stands for it.
    return AnimationController()->IsSitting();
}

float BaseCharacter::Speed() const
{
    // Zero once Kill has destroyed the body.
    return setup_.body ? glm::length(setup_.body->Velocity()) : 0;
}

void BaseCharacter::SetIsDisabled(bool isDisabled)
{
    isDisabled_ = isDisabled;
    // The flag is kept even for the dead, but their body is gone and their collider must stay off.
    if (isDead_)
        return;
    setup_.mainCollider->SetEnabled(!isDisabled);
    setup_.body->SetKinematic(isDisabled);
}

void BaseCharacter::SetIsMoveAllowed(bool isMoveAllowed)
{
    if (std::exchange(isMoveAllowed_, isMoveAllowed) != isMoveAllowed)
        effects_.UpdateFallEffect();
}

void BaseCharacter::SetIsMainCharacter(bool isMainCharacter)
{
    isMainCharacter_ = isMainCharacter;
    // Only the main prisoner's idle time is counted, so it starts afresh when he takes the part
    // again.
    if (!isMainCharacter)
        sounds_.ResetIdleTimer();
}

void BaseCharacter::SetIsGrounded(bool isGrounded)
{
    if (std::exchange(isGrounded_, isGrounded) == isGrounded)
        return;
    effects_.UpdateRunEffect();
    OnGroundedStateChanged.Raise(*this);
}

void BaseCharacter::SetIsRunning(bool isRunning)
{
    if (std::exchange(isRunning_, isRunning) == isRunning)
        return;
    sounds_.UpdateRunSounds();
    OnRunningStateChanged.Raise(*this);
}

void BaseCharacter::SetIsFalling(bool isFalling)
{
    if (std::exchange(isFalling_, isFalling) == isFalling)
        return;
    AnimationController()->SetIsFalling(isFalling);
    effects_.UpdateFallEffect();
    OnFallingStateChanged.Raise(*this);
}

void BaseCharacter::SetIsSwimming(bool isSwimming)
{
    if (std::exchange(isSwimming_, isSwimming) == isSwimming)
        return;
    sounds_.UpdateSwimmingSounds();
    AnimationController()->SetIsSwimming(isSwimming);
}

void BaseCharacter::SetIsClimbing(bool isClimbing)
{
    isClimbing_ = isClimbing;
    // A climber has no collider and a kinematic body, so the ladder behaviour can move him without
    // the physics; the end of the climb restores both.
    SetIsDisabled(isClimbing);
    AnimationController()->SetIsClimbing(isClimbing);
    sounds_.UpdateLadderSounds();
}

} // namespace game::level
