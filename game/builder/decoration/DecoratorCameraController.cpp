/*
 * Moves an invisible target that the camera rig follows, either by dragging or by a scripted look
 * at a decoration. A drag turns two screen positions into ground points by raycast and shifts the
 * target by their difference, while a look places the target and blocks touches for a set delay.
 * Both go through LookAtPosition, which keeps the target inside the bounds. SetIsTouchesAllowed is
 * the one gate for input: it subscribes and unsubscribes the touch handlers and resets the finger
 * memory they share.
 */
#include "game/builder/decoration/DecoratorCameraController.h"

#include "game/builder/decoration/Decoration.h"
#include "game/level/input/TouchManager.h"
#include "platform/physics3d/Physics3D.h"
#include "platform/tween/Tweens.h"

namespace game::builder {

using level::TouchInfo;
using level::TouchManager;

void DecoratorCameraController::Initialize()
{
    CameraController::Initialize();
    SetIsTouchesAllowed(false);
    setup_.startAnimation->Initialize(*setup_.virtualCamera);
    setup_.startAnimation->Play({this, [this] { SetIsTouchesAllowed(true); }});
}

void DecoratorCameraController::Dispose()
{
    // Without this a pending look would end after disposal, subscribe to touches again and raise
    // its event.
    Tweens::Kill(&lookAtDecorationBlockingTweenId_);
    setup_.startAnimation->Dispose();
    SetIsTouchesAllowed(false);
    CameraController::Dispose();
}

void DecoratorCameraController::LookAtPosition(Vec3 targetPosition, bool forcedValidation)
{
    setup_.cameraTarget->SetPosition(GetValidPositionForCameraTarget(targetPosition, forcedValidation));
}

void DecoratorCameraController::LookAtDecoration(const Decoration& decoration, DecorationType decorationType)
{
    // Drops the end of an earlier look, which would otherwise unlock touches in the middle of this
    // one.
    Tweens::Kill(&lookAtDecorationBlockingTweenId_);
    SetIsTouchesAllowed(false);
    const Vec3 position = decoration.CameraTargetPosition();
    LookAtPosition(position, false);

    // Position and type are captured by value, so the decoration need not outlive the delay. The
    // screen point is taken only at the end, when the camera has had that time to follow the
    // target.
    const auto endLook = [=, this] {
        SetIsTouchesAllowed(true);
        OnLookedAtDecoration.Raise(decorationType, Vec2(MainCamera().WorldToScreenPoint(position)));
    };
    Tweens::After(this, setup_.unlockTouchesBlockingDelay, endLook).WithId(&lookAtDecorationBlockingTweenId_);
}

void DecoratorCameraController::SetIsTouchesAllowed(bool isAllowed)
{
    // Repeated calls with the same value stop here, so the handlers are not subscribed twice.
    if (std::exchange(isTouchesAllowed_, isAllowed) == isAllowed)
        return;
    if (isAllowed) {
        TouchManager::OnTouchBegan.Subscribe(this, &DecoratorCameraController::TouchManager_OnTouchBegan);
        TouchManager::OnTouchMove.Subscribe(this, &DecoratorCameraController::TouchManager_OnTouchMove);
        TouchManager::OnTouchEnded.Subscribe(this, &DecoratorCameraController::TouchManager_OnTouchEnded);
    } else {
        TouchManager::OnTouchBegan.UnsubscribeAll(this);
        TouchManager::OnTouchMove.UnsubscribeAll(this);
        TouchManager::OnTouchEnded.UnsubscribeAll(this);
        // A finger still down when touches come back must count as new, or its first move would
        // pan from an outdated position.
        knownFingers_.clear();
    }
}

Vec3 DecoratorCameraController::GetValidPositionForCameraTarget(Vec3 notValidatedPosition, bool forced) const
{
    std::optional<Vec3> onGround;
    if (!forced) {
        const Vec3 sight = CameraTransform().Forward();
        onGround = HitBuilderSurface({notValidatedPosition, sight});
        // The point may lie below the ground, where only the opposite ray can meet it.
        if (!onGround)
            onGround = HitBuilderSurface({notValidatedPosition, -sight});
    }
    // Clamping comes last, so the result is within bounds even after the slide or when both rays
    // miss. With a box from x = -10 to 10, a point at x = 14 ends at 10.
    return setup_.bounds->ClosestPoint(onGround.value_or(notValidatedPosition));
}

std::optional<Vec3> DecoratorCameraController::GetTouchWorldPosition(Vec2 screenSpacePosition) const
{
    return HitBuilderSurface(MainCamera().ScreenPointToRay(screenSpacePosition));
}

std::optional<Vec3> DecoratorCameraController::HitBuilderSurface(const Ray& ray) const
{
    const auto hit = Physics3D::Raycast(ray, setup_.raycastHitMaxDistance, setup_.raycastHitMask);
    return hit ? std::optional(hit->point) : std::nullopt;
}

void DecoratorCameraController::TouchManager_OnTouchBegan(int fingerId, const TouchInfo& touch)
{
    knownFingers_.insert(fingerId);
    lastTouchPosition_ = touch.CurrentPosition();
}

void DecoratorCameraController::TouchManager_OnTouchMove(int fingerId, const TouchInfo& touch)
{
    // Advances even if the move is then ignored, so a pan that passes over a spot without ground
    // resumes from the latest position instead of jumping.
    const Vec2 previous = std::exchange(lastTouchPosition_, touch.CurrentPosition());
    // A finger that came down while touches were off has no last position yet.
    if (knownFingers_.insert(fingerId).second)
        return;
    // Both rays use the camera as it is now, so the difference holds the finger's motion alone.
    // From ground x = 5 to x = 7 the target moves by -2, which keeps the grabbed ground under the
    // finger.
    const auto from = GetTouchWorldPosition(previous);
    const auto to = GetTouchWorldPosition(lastTouchPosition_);
    if (from && to)
        LookAtPosition(setup_.cameraTarget->Position() + *from - *to, true);
}

void DecoratorCameraController::TouchManager_OnTouchEnded(int, const TouchInfo& touch)
{
    lastTouchPosition_ = touch.CurrentPosition();
}

} // namespace game::builder
