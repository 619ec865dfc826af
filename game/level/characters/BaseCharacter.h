#pragma once

#include "game/level/characters/CharacterEffects.h"
#include "game/level/characters/CharacterSounds.h"
#include "game/level/objects/CollisionReporter.h"
#include "game/shell/loop/Updater.h"
#include "game/shell/objects/PoolableObjectHelper.h"
#include "platform/core/Event.h"
#include "platform/math/Curve.h"
#include "platform/physics2d/Body2D.h"

#include <optional>

namespace game::ui {
class AnnouncerSpawner;
}

namespace game::level {

class BounceBehaviour;
class CameraShaker;
class CarryingBehaviour;
class CharacterAnimationController;
class CharacterEmojiController;
class CharacterFightBehaviour;
class CharacterFinalBehaviour;
class CharacterSkinChanger;
class ClimbLadderBehaviour;
class DetonatingObject;
class FightCloseUpController;
class InGameCar;
class InitialCloseUpController;
class JoinGroupChecker;
class SphereCheckersController;
class TiledLadder;
class VirtualCamera;

/// One prisoner: its state, what it does about the things it touches, and its death. It sits until it is stood up,
/// and ends in the car or dead. Its own object turns to face the way it goes; the parent, its root, carries the body
/// and the collider and has its origin at the feet.
class BaseCharacter : public Component,
                      public ITriggerEnterReceiver,
                      public ITriggerExitReceiver,
                      public ICollisionEnterReceiver,
                      public IUpdatable,
                      public IFixedUpdatable,
                      public IDestroyable {
public:
    struct Setup {
        Ref<Body2D> body;
        Ref<Collider2D> mainCollider;
        Ref<SphereCheckersController> groundCheckersController;
        Ref<JoinGroupChecker> joinGroupChecker;

        Ref<CharacterAnimationController> characterAnimationController;
        /// The animation's speed over the body's share of its top speed.
        Curve runAnimationSpeedCurve = Curve::Linear();
        Curve swimAnimationSpeedCurve = Curve::Linear();

        Ref<ClimbLadderBehaviour> climbLadderBehaviour;
        Ref<CarryingBehaviour> carryingBehaviour;
        Ref<BounceBehaviour> bounceBehaviour;
        Ref<CharacterFinalBehaviour> characterFinalBehaviour;
        Ref<CharacterFightBehaviour> fightBehaviour;
        Ref<CharacterSkinChanger> skinChanger;
        Ref<CharacterEmojiController> emojiController;
        Ref<ui::AnnouncerSpawner> announcerSpawner;
        CharacterEffects::Setup effects;
        CharacterSounds::Setup sounds;

        Ref<VirtualCamera> virtualCamera;
        Ref<CameraShaker> cameraShaker;
        Ref<InitialCloseUpController> initialCloseUpController;
        Ref<FightCloseUpController> fightCloseUpController;
    };

    Event<BaseCharacter&> OnCharacterKilled;
    /// It has left the ground for the car, and it is in.
    Event<BaseCharacter&> OnJumpingStarted;
    Event<BaseCharacter&> OnJumpingFinished;
    Event<BaseCharacter&> OnDestroyingStarted;
    Event<BaseCharacter&> OnGroundedStateChanged;
    Event<BaseCharacter&> OnRunningStateChanged;
    Event<BaseCharacter&> OnFallingStateChanged;

    /// Once, before anything else, while its level is the current one.
    virtual void Initialize();
    virtual void Deinitialize();
    /// Destroys the whole prisoner, from its root down.
    void CustomDestroy() override;
    void CustomUpdate(float deltaTime) override;
    void CustomFixedUpdate(float fixedDeltaTime) override;

    void ProcessTriggerEnter2D(CollisionReporter& reporter, Collider2D& collider) override;
    void ProcessTriggerExit2D(CollisionReporter& reporter, Collider2D& collider) override;
    void ProcessCollisionEnter2D(CollisionReporter& reporter, const Collision2D& collisionInfo) override;

    /// One physics step of moving.
    virtual void MoveToTargetPosition(std::optional<Vec2> position, bool forceMove) = 0;
    virtual void StopMoving() = 0;

    void StandUp(bool silently);
    /// Makes the collider solid and the body dynamic, for a new member of the group.
    void SetOffTrigger();
    /// Stops the body but for its fall.
    void ResetBodyParameters();
    /// The prisoner freezes at once and goes in a puff `timing` seconds later. A dead one ignores it.
    void Kill(float timing = 0, bool acid = false);
    void KillFromEditor() { Kill(); }

    void ShowHappiness();
    void PlayFanJumpSound() { sounds_.PlayFanJumpSound(); }
    void SetIsFightCloseUpEnabled(bool isEnabled);
    void SetIsInitialCloseUpEnabled(bool isEnabled, bool forced);

    /// Still sitting, waiting to be found.
    bool IsAlone() const;
    bool IsActivated() const { return isActivated_; }
    bool IsDead() const { return isDead_; }
    bool IsGrounded() const { return isGrounded_; }
    bool IsRunning() const { return isRunning_; }
    bool IsFalling() const { return isFalling_; }
    bool IsClimbing() const { return isClimbing_; }
    bool IsSwimming() const { return isSwimming_; }
    /// A disabled prisoner is out of the physics' hands: on a ladder, in a fight or on its way into the car.
    bool IsDisabled() const { return isDisabled_; }
    void SetIsDisabled(bool isDisabled);
    bool IsMoveAllowed() const { return isMoveAllowed_; }
    void SetIsMoveAllowed(bool isMoveAllowed);
    bool IsMainCharacter() const { return isMainCharacter_; }
    void SetIsMainCharacter(bool isMainCharacter);

    /// Of the feet.
    Vec3 Position() const { return GetTransform().Position(); }
    /// The length of the body's velocity.
    float Speed() const;
    /// Null once the prisoner has been killed.
    Body2D* MainBody() const { return setup_.body; }
    Collider2D* MainCollider() const { return setup_.mainCollider; }
    CharacterAnimationController* AnimationController() const { return setup_.characterAnimationController; }
    CharacterFightBehaviour* FightBehaviour() const { return setup_.fightBehaviour; }
    CharacterSkinChanger* SkinChanger() const { return setup_.skinChanger; }
    CharacterEmojiController* EmojiController() const { return setup_.emojiController; }
    VirtualCamera* GetVirtualCamera() const { return setup_.virtualCamera; }

protected:
    explicit BaseCharacter(Setup setup);

    /// Faces the horizontal part of `direction`, if it has one.
    void UpdateDirection(Vec2 direction);
    /// Just before the prisoner turns round.
    virtual void ProcessDirectionChange() {}

private:
    SceneObject& Root() const;
    void SetIsGrounded(bool isGrounded);
    void SetIsRunning(bool isRunning);
    void SetIsFalling(bool isFalling);
    void SetIsSwimming(bool isSwimming);
    void SetIsClimbing(bool isClimbing);

    void ClimbUpLadder(TiledLadder& ladder);
    void EnterCar(InGameCar& car);
    void UrgeFollowers();
    void Vanish(bool acid);
    void DetonatingObject_OnDetonatingStarted(DetonatingObject& bomb);

    Setup setup_;
    CharacterSounds sounds_;
    CharacterEffects effects_;
    bool isActivated_ = false;
    bool isDead_ = false;
    bool isDisabled_ = false;
    bool isGrounded_ = false;
    bool isRunning_ = false;
    bool isFalling_ = false;
    bool isClimbing_ = false;
    bool isSwimming_ = false;
    bool isMoveAllowed_ = false;
    bool isMainCharacter_ = false;
};

} // namespace game::level
