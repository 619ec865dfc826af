/*
 * Remembers the rig's framing distance in Initialize and tweens back to it in Play, so Initialize
 * must come first and must see the rig at its normal distance.
 */
#include "game/builder/decoration/CameraStartAnimation.h"

#include "platform/tween/Tweens.h"

namespace game::builder {

void CameraStartAnimation::Initialize(CameraRig& virtualCamera)
{
    rig_ = &virtualCamera;
    defaultCameraDistance_ = virtualCamera.FramingDistance();
}

void CameraStartAnimation::Play(Callback<> finishCallback)
{
    Tweens::Kill(this);
    // Set before the tween so that the rig already stands at the start distance during the delay.
    rig_->SetFramingDistance(setup_.startDistance);
    Tweens::Property(this, *rig_, &CameraRig::FramingDistance, &CameraRig::SetFramingDistance, defaultCameraDistance_,
                     setup_.duration)
        .Delayed(setup_.delay)
        .Eased(setup_.ease)
        .OnComplete(std::move(finishCallback));
}

void CameraStartAnimation::Dispose()
{
    Tweens::Complete(this);
}

} // namespace game::builder
