/*
 * Picks a rig for the camera at each update and writes the resulting shot to the transform and
 * Camera on its object. Advance first moves the enabled rigs of its channel, then chooses,
 * switches if the choice changed, and blends. framesShown_ goes from 0 to 1 and stays at 2: at 0
 * the takeover priority is ignored, and only at 2 can a change blend or take over the view.
 */
#include "platform/camera/CameraDirector.h"

#include "platform/core/EnabledList.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"

namespace platform {

void CameraDirector::Cut()
{
    blend_.reset();
    // At 0, a change of rig starts no blend, and the step of 0 below lets no time pass for the
    // rigs.
    framesShown_ = 0;
    Advance(0);
}

void CameraDirector::UpdateAll()
{
    EnabledList<CameraDirector>::ForEach([](CameraDirector& director) { director.Advance(Time::DeltaTime()); });
}

void CameraDirector::OnEnable()
{
    EnabledList<CameraDirector>::Add(*this);
    blend_.reset();
    framesShown_ = 0;
}

void CameraDirector::OnDisable()
{
    EnabledList<CameraDirector>::Remove(*this);
}

void CameraDirector::Advance(float seconds)
{
    Camera* camera = GetObject().Get<Camera>();
    if (!camera)
        return;
    CameraRig* best = nullptr;
    EnabledList<CameraRig>::ForEach([&](CameraRig& rig) {
        if (rig.setup_.channel != setup_.channel)
            return;
        rig.Advance(seconds, camera->Aspect());
        if (!best || rig.Outranks(*best))
            best = &rig;
    });
    if (!best) {
        live_ = nullptr;
        framesShown_ = 0;
        return;
    }
    if (framesShown_ > 0 && best->Priority() < setup_.takeoverPriority) {
        // With the last rig gone and none entitled to replace it, the camera keeps its last shot.
        if (!live_)
            return;
        best = live_;
    }
    if (best != live_)
        SwitchTo(*best, seconds, camera->Aspect());

    shot_ = Blended(seconds);
    // Not 0 while a blend is under way: with the camera at x 4 and the live rig at 10 it is -6. A
    // blend that interrupts this one then starts 6 short of the old rig, without a jump.
    remainder_ = shot_.position - live_->CurrentShot().position;
    framesShown_ = std::min(framesShown_ + 1, 2);
    GetTransform().SetPosition(shot_.position);
    GetTransform().SetRotation(shot_.rotation);
    camera->SetFieldOfView(shot_.fieldOfView);
    camera->SetLensShift(shot_.lensShift);
}

void CameraDirector::SwitchTo(CameraRig& rig, float frameSeconds, float aspect)
{
    if (framesShown_ > 1 && live_ && live_->setup_.takesOverView && rig.setup_.takesOverView) {
        // This frame's view as the last rig made it, without its tremor.
        const Shot view = Blended(frameSeconds);
        // TakeOver adds the new rig's own tremor; the old one, if left in, would become part of
        // its framed point.
        rig.TakeOver({view.position - live_->tremor_, view.rotation, view.fieldOfView, view.lensShift}, aspect);
        blend_.reset();
        live_ = &rig;
        return;
    }
    const float seconds = rig.setup_.blendSeconds.value_or(setup_.blendSeconds);
    blend_.reset();
    if (framesShown_ > 1 && seconds > 0)
        blend_ = Blend{.fromRig = live_, .from = shot_, .offset = remainder_, .seconds = seconds};
    live_ = &rig;
}

Shot CameraDirector::Blended(float seconds)
{
    const Shot& to = live_->CurrentShot();
    if (blend_ && (blend_->elapsed += seconds) >= blend_->seconds)
        blend_.reset();
    if (!blend_)
        return to;

    Shot& from = blend_->from;
    // Stored in the blend, so that the last place followed remains once the old rig is gone.
    // Rotation, field of view and lens shift stay as they were when the blend began.
    if (blend_->fromRig)
        from.position = blend_->fromRig->CurrentShot().position + blend_->offset;
    const float amount = EvaluateEase(Ease::InOutSine, blend_->elapsed / blend_->seconds);
    return {Lerp(from.position, to.position, amount), Slerp(from.rotation, to.rotation, amount),
            Lerp(from.fieldOfView, to.fieldOfView, amount), Lerp(from.lensShift, to.lensShift, amount)};
}

} // namespace platform
