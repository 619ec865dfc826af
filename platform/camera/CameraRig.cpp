#include "platform/camera/CameraRig.h"

#include "platform/core/EnabledList.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

std::uint64_t NextClaim()
{
    static std::uint64_t claims = 0;
    return ++claims;
}

/// Within [-1, 1] on both axes. The rates share no period, so the path never visibly repeats.
Vec2 Tremor(float phase)
{
    const float angle = 2 * kPi * phase;
    return {0.6f * std::sin(angle * 0.83f) + 0.4f * std::sin(angle * 1.91f),
            0.6f * std::sin(angle * 1.17f) - 0.4f * std::sin(angle * 2.29f)};
}

} // namespace

void CameraRig::SetPriority(int priority)
{
    if (std::exchange(setup_.priority, priority) != priority)
        claim_ = NextClaim();
}

void CameraRig::OnEnable()
{
    EnabledList<CameraRig>::Add(*this);
    claim_ = NextClaim();
    SnapToTarget();
}

void CameraRig::OnDisable()
{
    EnabledList<CameraRig>::Remove(*this);
}

void CameraRig::Advance(float seconds, float aspect)
{
    Transform& transform = GetTransform();
    if (setup_.target)
        Follow(setup_.target->Position() + setup_.framing.offset, seconds);
    if (framedPoint_)
        transform.SetPosition(*framedPoint_ - transform.Forward() * setup_.framing.distance);

    shot_ = {transform.Position(), transform.Rotation(), setup_.fieldOfView, setup_.lensShift};
    if (const auto* confiner = GetObject().Get<CameraConfiner>())
        shot_.position += Vec3(confiner->Correction(shot_, aspect), 0);
    noisePhase_ += noise_.frequencyGain * seconds;
    shot_.position += shot_.rotation * Vec3(Tremor(noisePhase_) * noise_.amplitudeGain, 0);
}

void CameraRig::Follow(Vec3 point, float seconds)
{
    if (!std::exchange(isSettled_, true)) {
        framedPoint_ = point;
        velocity_ = Vec3(0);
    }
    // A critically damped spring, solved exactly: it starts and stops softly at any frame rate.
    for (int axis = 0; axis < 3; ++axis) {
        const float lag = setup_.framing.lag[axis];
        if (lag <= 0) {
            (*framedPoint_)[axis] = point[axis];
            continue;
        }
        const float stiffness = 2 / lag;
        const float gap = (*framedPoint_)[axis] - point[axis];
        const float drift = (velocity_[axis] + stiffness * gap) * seconds;
        const float decay = std::exp(-stiffness * seconds);
        (*framedPoint_)[axis] = point[axis] + (gap + drift) * decay;
        velocity_[axis] = (velocity_[axis] - stiffness * drift) * decay;
    }
}

bool CameraRig::Outranks(const CameraRig& other) const
{
    return std::pair(setup_.priority, claim_) > std::pair(other.setup_.priority, other.claim_);
}

} // namespace platform
