#pragma once

#include "platform/camera/CameraConfiner.h"
#include "platform/camera/Shot.h"
#include "platform/math/Geometry.h"
#include "platform/scene/Transform.h"

namespace platform {

/// How a rig keeps its target in view.
struct RigFraming {
    /// From the framed point back to the rig, along the rig's own axis.
    float distance = 10;
    /// From the target to the framed point, in world space.
    Vec3 offset{0};
    /// For each world axis, roughly the seconds by which the rig trails a moving target; 0 sticks to it.
    Vec3 lag{0};
    /// Where the target may wander without the rig following, as shares of the view's width and height from where the
    /// framing puts it: (-0.1, -0.3) to (0.1, 0.2) lets it go a tenth of the width to either side, three tenths of
    /// the height down and a fifth up. Beyond it the rig follows, with its lag. Of no size, it follows every move.
    Rect deadZone;
    /// Likewise, the part of the view that the target never leaves, however fast it goes: at its edge the rig keeps up
    /// at once. Without one the lag alone decides.
    std::optional<Rect> hardLimits;
    /// Heights above the lower edge of the confiner's shape, such as those of a floor and what stands on it, which a
    /// view should show whole or not at all: the rig does not head for a view whose lower edge lies among them, but for
    /// the nearer end of the band that keeps the target within its dead zone above and its hard limits below.
    std::optional<Vec2> wholeOrNoneBand;
    /// On a screen narrower than this width over height, the rig stands back as far as the view needs to keep its
    /// width, and the vertical offset grows with the view, so that the target shows where it would. 0 keeps the
    /// distance on any screen.
    float narrowestAspect = 0;
};

/// A hand-held tremor, on top of the framing and the confiner.
struct RigNoise {
    /// The largest offset, in world units.
    float amplitudeGain = 0;
    /// Swings a second.
    float frequencyGain = 0;
};

/// A viewpoint that a `CameraDirector` can give to the real camera. With a target it moves its own object to frame it,
/// keeping its rotation; without one, or once the target is gone, it stays where it is. A `CameraConfiner` on the same
/// object limits it.
class CameraRig final : public Component {
public:
    struct Setup {
        int priority = 0;
        /// Only a director of the same channel uses the rig.
        int channel = 0;
        Ref<Transform> target;
        RigFraming framing;
        /// See `Camera`.
        float fieldOfView = 60;
        Vec2 lensShift{0};
        /// The seconds that the camera takes to come over to this rig; by default the director's.
        std::optional<float> blendSeconds;
        /// Coming after another rig that takes over too, the camera does not blend: this rig starts at rest from the
        /// view as it stands, and follows its own target from there, with its dead zone and lag. Its hard limits hold
        /// once the target is inside them.
        bool takesOverView = false;
    };

    explicit CameraRig(Setup setup) : setup_(std::move(setup)) {}

    int Priority() const { return setup_.priority; }
    /// Among equals, the rig that was enabled or given its priority last wins.
    void SetPriority(int priority);
    Transform* Target() const { return setup_.target; }
    void SetTarget(Transform* target) { setup_.target = target; }
    float FieldOfView() const { return setup_.fieldOfView; }
    void SetFieldOfView(float degrees) { setup_.fieldOfView = degrees; }
    /// The distance as the framing gives it, before a narrow screen makes the rig stand back.
    float FramingDistance() const { return setup_.framing.distance; }
    void SetFramingDistance(float distance) { setup_.framing.distance = distance; }
    RigFraming& Framing() { return setup_.framing; }
    RigNoise& Noise() { return noise_; }

    /// Drops the lag once, as after enabling: the next frame shows the target where it is.
    void SnapToTarget() { isSettled_ = false; }
    /// What the rig saw at the last update.
    const Shot& CurrentShot() const { return shot_; }

private:
    friend class CameraDirector;

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds, float aspect);
    /// Makes `view` the rig's own, at rest, as if it had followed its target there.
    void TakeOver(const Shot& view, float aspect);
    /// How much farther than its framing distance the rig stands on a screen of `aspect`.
    float Stretch(float aspect) const;
    void Follow(Vec3 point, float seconds, Vec2 viewSize);
    /// The goal moved up or down out of `wholeOrNoneBand`, as far as the target's limits allow.
    Vec3 OutOfBand(Vec3 goal, Vec3 point, Vec2 viewSize) const;
    bool Outranks(const CameraRig& other) const;

    Setup setup_;
    RigNoise noise_;
    Shot shot_;
    std::optional<Vec3> framedPoint_;
    /// Where the rig is headed: the framed point that brings the target back to the edge of the dead zone.
    Vec3 goal_{0};
    Vec3 velocity_{0};
    /// What the noise added to the last shot.
    Vec3 tremor_{0};
    float noisePhase_ = 0;
    std::uint64_t claim_ = 0;
    bool isSettled_ = false;
    /// Whether the target has been inside the hard limits since the rig took over a view.
    bool isWithinLimits_ = true;
};

} // namespace platform
