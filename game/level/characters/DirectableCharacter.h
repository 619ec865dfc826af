#pragma once

#include "game/level/characters/BaseCharacter.h"
#include "game/level/characters/DirectionType.h"

namespace game::level {

class RaycastCheckersController;

/// A prisoner who walks one way by itself, pushing its body while nothing is in front of it. The finger does not
/// steer it.
class DirectableCharacter final : public BaseCharacter {
public:
    struct Walking {
        Ref<RaycastCheckersController> charactersCheckersController;
        Ref<SphereCheckersController> obstaclesCheckersController;
        /// Worn while standing and while walking. One that stops in a fall keeps the dynamic one.
        PhysicsMaterial2D staticPhysicsMaterial;
        PhysicsMaterial2D dynamicPhysicsMaterial;
        /// The push eases between the ends of `forceFactorRange` as the prisoner starts and stops.
        Curve forceApplyingCurve = Curve::Linear();
        float forceApplyingDuration = 0;
        MinMaxFloat forceFactorRange{0, 1};
        /// A rule of ours, for one that the obstacle probe keeps stopping on a floor steeper than its grip holds: it
        /// slides back, the probe clears, it pushes up to the probe again, and so creeps on the spot for ever. When it
        /// has got no further for this long, it gives up and lets itself slide back for `settlingDuration` at least,
        /// and after that for as long as it slides back briskly, and only then walks again. 0 never gives up. One that
        /// creeps over a rounded lip gets further all the time and never gives up.
        float climbingPatience = 0;
        float settlingDuration = 0;
    };

    /// Where a member dropped away from the floor it stood on, and where it last waited with the others before that.
    struct Drop {
        Vec2 from{0};
        std::optional<Vec2> waitedAt;
    };

    DirectableCharacter(Setup setup, Walking walking) : BaseCharacter(std::move(setup)), walking_(std::move(walking)) {}

    void Initialize() override;
    void CustomFixedUpdate(float fixedDeltaTime) override;
    void MoveToTargetPosition(std::optional<Vec2> position, bool forceMove) override;
    void StopMoving() override;

    /// Its own way, which only a sign changes.
    DirectionType Direction() const { return directionType_; }
    /// The way it walks now: its own, or back after a member it follows.
    Vec2 CurrentDirection() const { return ToVector(following_ ? following_->direction : directionType_); }
    void ChangeDirection(DirectionType direction);

    /// A drop into a new way since the group last asked, once a drop.
    std::optional<Drop> TakeDrop() { return std::exchange(drop_, std::nullopt); }
    /// A rule of ours: one who waits with the others, as at the wall of the bowl that the last tunnel ended in, turns
    /// after a member who drops away behind him from beside him, as into a shaft dug under the others, and walks to
    /// where he dropped; one still on his way to a stand does so once he stands, if that is soon. Once he is down in
    /// the new way too, has got well past that spot or has been stopped on the way, he faces his own way again.
    void ConsiderFollowing(const Drop& drop);
    bool IsFollowing() const { return following_.has_value(); }

    const Walking& WalkingSetup() const { return walking_; }
    /// Where the push stands on its way between the ends of `forceFactorRange`.
    float ForceFactor() const { return forceFactor_; }
    /// Scales the push; a liquid lowers it.
    float ForceAffect() const { return forceAffect_; }
    void SetForceAffect(float factor) { forceAffect_ = factor; }
    bool IsForceEnabled() const { return isForceEnabled_; }
    void SetIsForceEnabled(bool isEnabled);

private:
    void ProcessDirectionChange() override;
    bool IsBlocked() const;
    /// Whether it has given up a climb and not yet settled, given whether the probe stops it now.
    bool IsGivingUp(bool isStoppedByProbe);
    /// Where it stands, waits and drops away, and how far it has followed.
    void WatchFooting();
    /// A rule of ours: one who stands still at the brow of a drop, as on the apex of a rock corner or the rounded
    /// tip of a shelf with the way dug on down beside it, does not balance there for good but slides off towards it.
    void SlideOffABrow();
    /// Which way the floor falls away from under him, as -1 or 1.
    std::optional<float> BrowSide() const;
    /// Whether the drop has been dealt with: followed, or too far from him or ahead of him.
    bool TryFollowing(const Drop& drop);

    Walking walking_;
    DirectionType directionType_ = DirectionType::None;
    float forceFactor_ = 0;
    float forceAffect_ = 1;
    bool isForceEnabled_ = false;
    // The climb the probe keeps stopping: the furthest it got, for how long it has got no further, and since when the
    // probe has been clear.
    float furthest_ = 0;
    float stuckDuration_ = 0;
    float clearDuration_ = 0;
    float givingUpDuration_ = 0;
    bool isGivingUp_ = false;

    /// Off a brow, towards -1 or 1, and for how long so far.
    struct SlidingOff {
        float side = 0;
        float duration = 0;
    };
    std::optional<SlidingOff> slidingOff_;
    /// Back after a member who dropped away: from where, how far to where he dropped, and for how long so far.
    struct Following {
        DirectionType direction = DirectionType::None;
        Vec2 start{0};
        float distance = 0;
        float duration = 0;
        float stoppedDuration = 0;
    };
    std::optional<Following> following_;
    // Where it last stood on its feet, and where it last waited; whether it has dropped away from each since.
    Vec2 footing_{0};
    bool hasDropped_ = false;
    float waitingDuration_ = 0;
    std::optional<Vec2> waitedAt_;
    bool hasLeftWaiting_ = false;
    // Its own drop, until the group takes it, and another's, until it has stood still to hear of it.
    std::optional<Drop> drop_;
    std::optional<Drop> offered_;
    float offeredDuration_ = 0;
};

} // namespace game::level
