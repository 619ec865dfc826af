#pragma once

#include "game/level/camera/VirtualCameraComponent.h"
#include "platform/math/Geometry.h"

namespace game::level {

/// Holds its rig's view still while a finger is on the glass, so that the ground stays where the finger put it: a
/// finger coming down stops the view where it is, the target may then go anywhere in a wide dead zone without the rig
/// following, and the view neither widens nor narrows with the lens or the distance. Only a target about to leave the
/// screen moves it, or a view on its way through the heights of a floor that it shows whole or not at all, which goes
/// on out of them.
/// When the last finger lifts, the rig's own framing comes back softly: the view returns to the target by the rig's
/// dead zone and lag, its hard limits close in behind the target as it comes within them, and the view takes the size
/// that the lens and the distance give it.
class FingerHoldController final : public VirtualCameraComponent, public shell::ILateUpdatable {
public:
    struct Setup {
        /// While a finger is down, in the shares of the rig's dead zone.
        Rect heldDeadZone;
        /// While a finger is down, in the shares of the rig's hard limits.
        Rect heldHardLimits;
        /// Roughly the seconds in which the view takes its own size after the finger lifts.
        float widening = 0.4f;
    };

    explicit FingerHoldController(Setup setup) : setup_(std::move(setup)) {}

    void Initialize(const VirtualCameraData& cameraData) override;
    void Deinitialize() override;
    /// After the tweens of the rig's lens and distance, and before the rig moves.
    void CustomLateUpdate(float deltaTime) override;

private:
    /// Whether a finger is on the glass.
    static bool IsHolding();
    void Hold();
    void Release(float deltaTime);
    /// The view stops where it is, at rest, however it was moving.
    void Stop();
    /// Whether this rig gives the camera its view.
    bool IsLive() const;
    /// Whether the lower edge of the camera's view lies among the heights that the rig shows whole or not at all.
    bool IsAmongFloors() const;
    /// How much farther the rig stands on the current screen than its framing says.
    float Stretch() const;
    /// Half the height of the view that the camera shows now, at the ground that the rig frames, without the stretch.
    std::optional<float> ViewHeight() const;
    /// Where the target shows now, as a share of the view from where the framing puts it.
    std::optional<Vec2> Shown() const;
    /// The rig's distance as the rest of the game sets it, without this component's part.
    float OwnDistance() const;

    Setup setup_;
    Rect ownDeadZone_;
    std::optional<Rect> ownHardLimits_;
    std::optional<Vec2> ownBand_;
    /// While a finger is down: whether the view goes on out of a floor's heights.
    bool isLeavingFloors_ = false;
    bool wasLive_ = false;
    /// Where the camera stood at the last update, and whether it had moved since the one before.
    std::optional<Vec3> lastView_;
    bool isViewMoving_ = false;
    /// How much nearer than its own distance the rig stands, to keep the view's size while the lens widens or a
    /// close-up comes nearer.
    float nearer_ = 1;
    /// The distance that this component last gave the rig.
    float givenDistance_ = 0;
    /// Half the height of the view at the ground, without the stretch of a narrow screen, since the finger came down.
    std::optional<float> heldHeight_;
    /// The rig's own offset, while it is changed for the frame in which the view comes to rest.
    std::optional<Vec3> ownOffset_;
};

} // namespace game::level
