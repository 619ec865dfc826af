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

float CameraRig::Stretch(float aspect) const
{
    const float narrowest = setup_.framing.narrowestAspect;
    return aspect > 0 && aspect < narrowest ? narrowest / aspect : 1;
}

void CameraRig::Advance(float seconds, float aspect)
{
    const RigFraming& framing = setup_.framing;
    const float stretch = Stretch(aspect);
    const float distance = framing.distance * stretch;
    const float viewHeight = 2 * distance * std::tan(setup_.fieldOfView * kDegToRad / 2);

    Transform& transform = GetTransform();
    if (setup_.target) {
        Vec3 offset = framing.offset;
        offset.y *= stretch;
        Follow(setup_.target->Position() + offset, seconds, Vec2(aspect, 1) * viewHeight);
    }
    if (framedPoint_)
        transform.SetPosition(*framedPoint_ - transform.Forward() * distance);

    shot_ = {transform.Position(), transform.Rotation(), setup_.fieldOfView, setup_.lensShift};
    if (const auto* confiner = GetObject().Get<CameraConfiner>())
        shot_.position += Vec3(confiner->Correction(shot_, aspect), 0);
    noisePhase_ += noise_.frequencyGain * seconds;
    tremor_ = shot_.rotation * Vec3(Tremor(noisePhase_) * noise_.amplitudeGain, 0);
    shot_.position += tremor_;
}

void CameraRig::TakeOver(const Shot& view, float aspect)
{
    // The view's position is the rig's own, for the confiner already holds it within the limits. It stands still
    // there until the target leaves the dead zone, however the last rig was moving: the ground stays under a finger.
    framedPoint_ = view.position + GetTransform().Forward() * setup_.framing.distance * Stretch(aspect);
    goal_ = *framedPoint_;
    velocity_ = Vec3(0);
    isSettled_ = true;
    isWithinLimits_ = false;
    Advance(0, aspect);
}

void CameraRig::Follow(Vec3 point, float seconds, Vec2 viewSize)
{
    const RigFraming& framing = setup_.framing;
    if (!std::exchange(isSettled_, true)) {
        framedPoint_ = point;
        goal_ = point;
        velocity_ = Vec3(0);
        isWithinLimits_ = true;
    }
    // The target shows this far from where the framing puts it, when the rig stands at `from`.
    const auto away = [&](Vec3 from) { return (Vec2(point) - Vec2(from)) / viewSize; };
    const Vec2 toDeadZone = glm::clamp(away(goal_), framing.deadZone.Min(), framing.deadZone.Max());
    goal_ = OutOfBand({Vec2(point) - toDeadZone * viewSize, point.z}, point, viewSize);

    // A critically damped spring, solved exactly: it starts and stops softly at any frame rate.
    for (int axis = 0; axis < 3; ++axis) {
        const float lag = framing.lag[axis];
        if (lag <= 0) {
            (*framedPoint_)[axis] = goal_[axis];
            continue;
        }
        const float stiffness = 2 / lag;
        const float gap = (*framedPoint_)[axis] - goal_[axis];
        const float drift = (velocity_[axis] + stiffness * gap) * seconds;
        const float decay = std::exp(-stiffness * seconds);
        (*framedPoint_)[axis] = goal_[axis] + (gap + drift) * decay;
        velocity_[axis] = (velocity_[axis] - stiffness * drift) * decay;
    }
    if (const auto& limits = framing.hardLimits) {
        const Vec2 shown = away(*framedPoint_);
        const Vec2 within = glm::clamp(shown, limits->Min(), limits->Max());
        // A view taken over may show the target outside them; it is brought in softly, and only then held.
        isWithinLimits_ = isWithinLimits_ || within == shown;
        if (isWithinLimits_)
            *framedPoint_ = {Vec2(point) - within * viewSize, framedPoint_->z};
    }
}

Vec3 CameraRig::OutOfBand(Vec3 goal, Vec3 point, Vec2 viewSize) const
{
    const auto* confiner = GetObject().Get<CameraConfiner>();
    const std::optional<Rect> limits = confiner ? confiner->Limits() : std::nullopt;
    const RigFraming& framing = setup_.framing;
    const auto& band = framing.wholeOrNoneBand;
    if (!limits || !band)
        return goal;
    // The framed point is on the camera's axis, which the lens shift moves off the middle of the view. The confiner
    // will keep the view's edges within the limits, so the lower edge is reckoned as it will be.
    const float free = goal.y + (setup_.lensShift.y - 0.5f) * viewSize.y - limits->y;
    const float highest = limits->height - viewSize.y;
    const float bottom = highest > 0 ? std::clamp(free, 0.0f, highest) : free;
    if (bottom <= band->x || bottom >= band->y)
        return goal;

    // Going down shows the target higher, but no higher than the dead zone lets it go; going up shows it lower, but
    // within the hard limits.
    const auto shownAt = [&](float end) { return (point.y - goal.y - end + free) / viewSize.y; };
    const float lowest = framing.hardLimits ? framing.hardLimits->y : framing.deadZone.y;
    const bool canGoUp = (highest < 0 || band->y <= highest) && shownAt(band->y) >= lowest;
    // Where the confiner holds the view down from the top, the target shows higher than its framing anyway, and there
    // is little over it to reach.
    const bool isHeldFromAbove = highest > 0 && free > highest;
    const float highestShown =
        isHeldFromAbove && framing.hardLimits ? framing.hardLimits->Max().y : framing.deadZone.Max().y;
    const bool canGoDown = shownAt(band->x) <= highestShown;
    const bool isUpNearer = band->y - bottom < bottom - band->x;
    if (canGoUp && (isUpNearer || !canGoDown))
        goal.y += band->y - free;
    else if (canGoDown)
        goal.y += band->x - free;
    return goal;
}

bool CameraRig::Outranks(const CameraRig& other) const
{
    return std::pair(setup_.priority, claim_) > std::pair(other.setup_.priority, other.claim_);
}

} // namespace platform
