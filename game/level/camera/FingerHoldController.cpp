#include "game/level/camera/FingerHoldController.h"

#include "framework/core/services/Services.h"
#include "game/level/camera/CameraManager.h"
#include "game/level/camera/VirtualCamera.h"
#include "game/level/input/TouchManager.h"
#include "game/shell/managers/IGameManager.h"
#include "platform/camera/CameraConfiner.h"
#include "platform/camera/CameraRig.h"
#include "platform/scene/SceneObject.h"

namespace game::level {
namespace {

float Spread(float fieldOfView)
{
    return std::tan(fieldOfView * kDegToRad / 2);
}

} // namespace

void FingerHoldController::Initialize(const VirtualCameraData& cameraData)
{
    VirtualCameraComponent::Initialize(cameraData);
    const RigFraming& framing = Rig().Framing();
    ownDeadZone_ = framing.deadZone;
    ownHardLimits_ = framing.hardLimits;
    ownBand_ = framing.wholeOrNoneBand;
    nearer_ = 1;
    givenDistance_ = framing.distance;
    heldHeight_.reset();
    ownOffset_.reset();
}

void FingerHoldController::Deinitialize()
{
    // The rig goes with its prisoner, but it may still give the view in this frame, or for as long as nobody takes it
    // over when the last prisoner is lost. So its framing stays as it is: its own would throw the view at him.
    VirtualCameraComponent::Deinitialize();
}

bool FingerHoldController::IsHolding()
{
    const auto* touches = dynamic_cast<const TouchManager*>(Services::GetService<ITouchManager>());
    return touches && touches->TouchesCount() > 0;
}

void FingerHoldController::CustomLateUpdate(float deltaTime)
{
    if (ownOffset_)
        Rig().Framing().offset = *std::exchange(ownOffset_, std::nullopt);
    const Camera* camera = Game().Camera() ? Game().Camera()->MainCamera() : nullptr;
    const std::optional<Vec3> view = camera ? std::optional(camera->GetTransform().Position()) : std::nullopt;
    isViewMoving_ = view && lastView_ && glm::distance(*view, *lastView_) > 1e-3f;
    lastView_ = view;
    if (IsHolding())
        Hold();
    else
        Release(deltaTime);
}

void FingerHoldController::Hold()
{
    RigFraming& framing = Rig().Framing();
    const float own = OwnDistance();
    framing.deadZone = setup_.heldDeadZone;
    framing.hardLimits = setup_.heldHardLimits;

    // The view heads for no floor's edge, unless it is on its way through a floor's heights when the finger comes
    // down or when this rig takes it over: then it goes on out of them, as it would without a finger.
    const bool isLive = IsLive();
    const bool tookOver = isLive && !wasLive_;
    wasLive_ = isLive;
    if (!heldHeight_ || tookOver)
        isLeavingFloors_ = isViewMoving_ && IsAmongFloors();
    framing.wholeOrNoneBand = isLeavingFloors_ ? ownBand_ : std::nullopt;

    // The view keeps its size: the rig stands as much nearer as the lens widens, or farther as a close-up comes
    // nearer. It is the size of the view as it was when the finger came down, or as it is when this rig begins to
    // hold, so that it is the same for every prisoner's rig that takes the view over.
    if (!heldHeight_) {
        heldHeight_ = ViewHeight();
        if (!isLeavingFloors_)
            Stop();
    }
    if (heldHeight_)
        nearer_ = *heldHeight_ / (own * Spread(Rig().FieldOfView()));
    framing.distance = givenDistance_ = own * nearer_;
}

void FingerHoldController::Release(float deltaTime)
{
    RigFraming& framing = Rig().Framing();
    const float own = OwnDistance();
    heldHeight_.reset();
    wasLive_ = IsLive();
    framing.deadZone = ownDeadZone_;
    framing.wholeOrNoneBand = ownBand_;
    nearer_ = 1 + (nearer_ - 1) * std::exp(-deltaTime / setup_.widening);
    if (std::abs(nearer_ - 1) < 1e-4f)
        nearer_ = 1;
    framing.distance = givenDistance_ = own * nearer_;

    if (!ownHardLimits_ || !framing.hardLimits)
        return;
    // Limits that the target is beyond would throw the view at it. They hold where it is instead, and close in
    // behind it as the view brings it back.
    const std::optional<Vec2> shown = Shown();
    if (!shown)
        return;
    const Vec2 lowest = glm::min(ownHardLimits_->Min(), glm::max(framing.hardLimits->Min(), *shown));
    const Vec2 highest = glm::max(ownHardLimits_->Max(), glm::min(framing.hardLimits->Max(), *shown));
    framing.hardLimits = Rect::FromMinMax(lowest, highest);
}

void FingerHoldController::Stop()
{
    CameraRig& rig = Rig();
    const Transform* target = rig.Target();
    if (!target)
        return;
    // Snapped to a target framed from where the rig stands, the rig is at rest there. The rig looks straight at the
    // ground, so the point that it frames lies straight before it.
    RigFraming& framing = rig.Framing();
    ownOffset_ = framing.offset;
    const Vec2 offset = (Vec2(rig.GetTransform().Position()) - Vec2(target->Position())) / Vec2(1, Stretch());
    framing.offset = {offset, framing.offset.z};
    rig.SnapToTarget();
}

std::optional<float> FingerHoldController::ViewHeight() const
{
    CameraRig& rig = Rig();
    const Camera* camera = Game().Camera() ? Game().Camera()->MainCamera() : nullptr;
    if (!camera || !rig.Target())
        return std::nullopt;
    // The rig frames a point on the ground, and its distance is from there.
    const float ground = rig.Target()->Position().z + rig.Framing().offset.z;
    return std::abs(camera->GetTransform().Position().z - ground) / Stretch() * Spread(camera->FieldOfView());
}

bool FingerHoldController::IsLive() const
{
    const VirtualCamera* current = Game().Camera() ? Game().Camera()->CurrentVirtualCamera() : nullptr;
    return current && &current->Rig() == &Rig();
}

bool FingerHoldController::IsAmongFloors() const
{
    const auto* confiner = Rig().GetObject().Get<CameraConfiner>();
    const std::optional<Rect> limits = confiner ? confiner->Limits() : std::nullopt;
    const Camera* camera = Game().Camera() ? Game().Camera()->MainCamera() : nullptr;
    const std::optional<float> height = ViewHeight();
    if (!ownBand_ || !limits || !camera || !height)
        return false;
    // As the rig reckons it, for the view that the camera shows, which this rig may be about to take over: its axis is
    // off the middle of the view by the lens shift, and the confiner keeps the view's edges within its limits.
    const float viewHeight = 2 * *height * Stretch();
    const float free = camera->GetTransform().Position().y + (camera->LensShift().y - 0.5f) * viewHeight - limits->y;
    const float highest = limits->height - viewHeight;
    const float bottom = highest > 0 ? std::clamp(free, 0.0f, highest) : free;
    return bottom > ownBand_->x && bottom < ownBand_->y;
}

float FingerHoldController::Stretch() const
{
    const Camera* camera = Game().Camera() ? Game().Camera()->MainCamera() : nullptr;
    const float aspect = camera ? camera->Aspect() : 0;
    const float narrowest = Rig().Framing().narrowestAspect;
    return aspect > 0 && aspect < narrowest ? narrowest / aspect : 1;
}

float FingerHoldController::OwnDistance() const
{
    // The close-up of a fight may have set the distance since.
    const float distance = Rig().Framing().distance;
    return distance == givenDistance_ ? distance / nearer_ : distance;
}

std::optional<Vec2> FingerHoldController::Shown() const
{
    CameraRig& rig = Rig();
    const Transform* target = rig.Target();
    const Camera* camera = Game().Camera() ? Game().Camera()->MainCamera() : nullptr;
    if (!target || !camera)
        return std::nullopt;
    // As the rig reckons it: the point that it frames lies straight before it, and on a screen narrower than its
    // framing holds for, it stands back and its offset grows with the view.
    const float aspect = camera->Aspect();
    const RigFraming& framing = rig.Framing();
    const float stretch = Stretch();
    const float viewHeight = 2 * framing.distance * stretch * Spread(rig.FieldOfView());
    const Vec2 point = Vec2(target->Position()) + Vec2(framing.offset.x, framing.offset.y * stretch);
    return (point - Vec2(rig.GetTransform().Position())) / (Vec2(aspect, 1) * viewHeight);
}

} // namespace game::level
