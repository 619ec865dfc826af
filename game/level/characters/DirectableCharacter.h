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

    DirectableCharacter(Setup setup, Walking walking) : BaseCharacter(std::move(setup)), walking_(std::move(walking)) {}

    void Initialize() override;
    void CustomFixedUpdate(float fixedDeltaTime) override;
    void MoveToTargetPosition(std::optional<Vec2> position, bool forceMove) override;
    void StopMoving() override;

    DirectionType Direction() const { return directionType_; }
    Vec2 CurrentDirection() const { return ToVector(directionType_); }
    void ChangeDirection(DirectionType direction) { directionType_ = direction; }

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
};

} // namespace game::level
