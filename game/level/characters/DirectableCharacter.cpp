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

/// One who has stood on his feet this still for this long waits.
constexpr float kWaitingSpeed = 0.3f;
constexpr float kWaitedFor = 0.25f;
/// A member has dropped away from his floor, into a new way, once he falls this far below it.
constexpr float kDropped = 0.6f;
/// Whom a member who drops away takes along: those who wait beside where he dropped or where he waited, in the bowl
/// of the last tunnel or in a queue a friend's breadth apart, on about the same floor.
constexpr float kFollowingReach = 2.7f;
constexpr float kSameFloor = 1;
/// A follower who has come this far past where the other dropped, with no way down there, faces his way again; as
/// does one who has followed this long, or whom a wall has stopped on the way for a moment.
constexpr float kPastTheDrop = 2.5f;
/// One who walks when a member drops away follows him if he comes to a stand within this long.
constexpr float kOfferedFor = 2.5f;
/// He is down in the new way once he is lower than he could step back up.
constexpr float kDroppedIn = 2;
constexpr float kFollowingAtMost = 2.5f;
constexpr float kStoppedWhileFollowing = 0.3f;

/// One who stands still on his feet at the brow of a drop, the floor under him on one side and this far beside him on
/// the other falling away by more than this or not there at all, slides off towards it, unless it is a notch narrower
/// than his knees. He is nudged with this share of his push at its least, for this long at most.
constexpr float kBrowReach = 1;
constexpr float kFallingAway = 0.6f;
constexpr float kFootingBeside = 0.4f;
constexpr float kSlopingToward = 0.08f;
constexpr float kOnItsSole = 0.15f;
/// And only once he has stood there this long, not when he waits a moment behind the others.
constexpr float kBalancingFor = 0.5f;
constexpr float kNotchAtMost = 1;
constexpr float kBrowNudge = 0.3f;
constexpr float kSlidingOffAtMost = 1.5f;

/// How far under the feet the floor lies at `x`, looking down from just under their level, so that earth that hangs
/// over a drop is none: 0 where the ground reaches the feet, and none where it lies deeper than `deepest`.
std::optional<float> FloorDepth(Vec2 feet, float x, ContactFilter2D filter, float deepest)
{
    constexpr float kUnder = 0.05f;
    const Vec2 from(x, feet.y - kUnder);
    if (!Physics2D::OverlapCircle(from, 0.01f, filter).empty())
        return 0.0f;
    const auto hit = Physics2D::Raycast(from, {0, -1}, deepest, filter);
    return hit ? std::optional(hit->distance + kUnder) : std::nullopt;
}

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
    WatchFooting();
}

void DirectableCharacter::WatchFooting()
{
    const Vec2 feet = Position();
    const bool isOnItsFeet = IsGrounded() && !IsSwimming() && !IsClimbing() && !IsDisabled();
    if (isOnItsFeet) {
        footing_ = feet;
        hasDropped_ = false;
    }
    waitingDuration_ = isOnItsFeet && !following_ && Speed() < kWaitingSpeed ? waitingDuration_ + Time::kFixedStep : 0;
    if (waitingDuration_ >= kWaitedFor) {
        waitedAt_ = feet;
        hasLeftWaiting_ = false;
    } else if (waitedAt_ && !following_ && glm::distance(*waitedAt_, feet) > kFollowingReach)
        waitedAt_.reset();
    // Down, not up off a trampoline or a fan, and from where it stood, not out of a pipe: off the floor where it
    // waited, whether it falls or slides, or off any floor in a fall.
    const bool isGoingDown = MainBody()->Velocity().y < 0;
    if (waitedAt_ && !hasLeftWaiting_ && feet.y < waitedAt_->y - kDropped && isGoingDown) {
        drop_ = Drop{{feet.x, waitedAt_->y}, waitedAt_};
        hasDropped_ = true;
        hasLeftWaiting_ = true;
    } else if (IsFalling() && !hasDropped_ && feet.y < footing_.y - kDropped && isGoingDown) {
        hasDropped_ = true;
        if (glm::distance(feet, footing_) < kFollowingReach)
            drop_ = Drop{footing_, waitedAt_};
    }

    // One who is still on his way to where he stood when a member dropped away hears of it once he has stopped.
    if (offered_ && !following_) {
        offeredDuration_ += Time::kFixedStep;
        if (offeredDuration_ > kOfferedFor || TryFollowing(*offered_))
            offered_.reset();
    }
    if (!following_)
        return;
    following_->duration += Time::kFixedStep;
    const float gone = glm::dot(feet - following_->start, ToVector(following_->direction));
    // Down in the new way, he walks on down it till he falls; on the floor where he waited, no further than a little
    // past where the other dropped.
    const bool isDown = feet.y < following_->start.y - kDropped;
    if (feet.y < following_->start.y - kDroppedIn || (!isDown && gone > following_->distance + kPastTheDrop) ||
        following_->duration > kFollowingAtMost || following_->stoppedDuration > kStoppedWhileFollowing)
        following_.reset();
}

void DirectableCharacter::ConsiderFollowing(const Drop& drop)
{
    offered_ = drop;
    offeredDuration_ = 0;
}

bool DirectableCharacter::TryFollowing(const Drop& drop)
{
    // He stood still a moment at least, and has not walked on since, though the ground dug beside him may shift him.
    const bool isWaiting =
        waitedAt_ && !isForceEnabled_ && !IsFalling() && !IsDisabled() && IsMoveAllowed() && IsActivated();
    if (!isWaiting)
        return false;
    const Vec2 feet = Position();
    const auto isBeside = [&](Vec2 spot) {
        return std::abs(spot.x - feet.x) <= kFollowingReach && std::abs(spot.y - feet.y) <= kSameFloor;
    };
    // Ahead of him, he walks there by himself.
    const float toward = drop.from.x - feet.x;
    if ((!isBeside(drop.from) && !(drop.waitedAt && isBeside(*drop.waitedAt))) || toward * CurrentDirection().x >= 0)
        return true;
    following_ = Following{.direction = toward < 0 ? DirectionType::Left : DirectionType::Right,
                           .start = feet,
                           .distance = std::abs(toward)};
    return true;
}

void DirectableCharacter::ChangeDirection(DirectionType direction)
{
    directionType_ = direction;
    following_.reset();
}

void DirectableCharacter::MoveToTargetPosition(std::optional<Vec2>, bool)
{
    if (IsDead())
        return;
    if (IsDisabled() || IsClimbing() || !IsMoveAllowed())
        return StopMoving();
    UpdateDirection(CurrentDirection());
    if (slidingOff_)
        return SlideOffABrow();
    const bool isStoppedByProbe = walking_.obstaclesCheckersController->IsObstacleDetected();
    if (following_) {
        // A follower walks through those he follows, whom his rays see walking his way; only a wall stops him.
        following_->stoppedDuration = isStoppedByProbe ? following_->stoppedDuration + Time::kFixedStep : 0;
        if (isStoppedByProbe)
            return StopMoving();
    } else if (IsGivingUp(isStoppedByProbe) || IsBlocked()) {
        StopMoving();
        if (isStoppedByProbe && waitingDuration_ >= kBalancingFor && IsGrounded() && !IsSwimming())
            if (const auto side = BrowSide())
                slidingOff_ = SlidingOff{.side = *side};
        return;
    }

    SetIsForceEnabled(true);
    if (Speed() < GameStats().CharacterMaxMovementSpeed())
        MainBody()->AddForce(CurrentDirection() * forceAffect_ * forceFactor_ * GameStats().CharacterMovementForce());
    MainCollider()->SetMaterial(walking_.dynamicPhysicsMaterial);
}

std::optional<float> DirectableCharacter::BrowSide() const
{
    const ContactFilter2D filter = ContactFilter2D::Solids(walking_.obstaclesCheckersController->SharedLayerMask());
    const Vec2 feet = Position();
    // He stands on his sole, not on a keel face over a corner, as at the edge of a hole that a blast has opened.
    if (const auto underSole = FloorDepth(feet, feet.x, filter, kFallingAway); !underSole || *underSole > kOnItsSole)
        return std::nullopt;
    for (const float side : {-1.0f, 1.0f}) {
        // His floor already slopes down that way, as it does over an apex or a rounded tip; where it is level he
        // stands at the edge of a drop, as one who has walked away from it.
        const auto beyond = FloorDepth(feet, feet.x + side * kBrowReach, filter, 2 * kBrowReach);
        const auto away = FloorDepth(feet, feet.x - side * kFootingBeside, filter, kFallingAway);
        const auto toward = FloorDepth(feet, feet.x + side * kFootingBeside, filter, kFallingAway);
        if ((beyond && *beyond < kFallingAway) || !away || *away > kFallingAway / 2 ||
            (toward && *toward < *away + kSlopingToward))
            continue;
        const Vec2 below(feet.x + side * kBrowReach, feet.y - kFallingAway);
        if (Physics2D::OverlapCircle(below, 0.01f, filter).empty() &&
            !Physics2D::Raycast(below, {side, 0}, kNotchAtMost, filter))
            return side;
    }
    return std::nullopt;
}

void DirectableCharacter::SlideOffABrow()
{
    // Off it and into a fall, or held there after all.
    slidingOff_->duration += Time::kFixedStep;
    if (!IsGrounded() || IsSwimming() || slidingOff_->duration > kSlidingOffAtMost) {
        slidingOff_.reset();
        return StopMoving();
    }
    SetIsForceEnabled(false);
    MainCollider()->SetMaterial(walking_.dynamicPhysicsMaterial);
    const float push = walking_.forceFactorRange.MinValue() * GameStats().CharacterMovementForce();
    MainBody()->AddForce(Vec2(slidingOff_->side, 0) * (kBrowNudge * push));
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
