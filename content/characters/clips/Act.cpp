/*
 * Turns a choreographer's terms into key tracks on the bones of a single clip. Calls that name a
 * side pick the bone through `Bone` and sign sideways turns through `Outwards`; both read
 * `leading_`, so a mirrored figure needs no numbers of its own. Calls can be chained, and a later
 * one for the same track replaces the earlier, so a general pose has to come before its
 * exceptions.
 */
#include "content/characters/clips/Act.h"

#include "content/characters/ViewerFacing.h"
#include "platform/render/BlobShadow.h"

namespace content::clips {

std::string Act::Bone(Side side, std::string_view limb) const
{
    return fmt::format("{}{}", side == leading_ ? "Right" : "Left", limb);
}

Keys Act::Outwards(Side side, const Keys& keys) const
{
    // The two sides need opposite signs for the same outward turn: 20 stays 20 on the bone named
    // Right and becomes -20 on the one named Left, mirrored or not.
    return keys.Scaled(side == leading_ ? 1 : -1);
}

Act& Act::Bend(std::string_view bone, const Keys& bend, const Keys& turn, const Keys& tilt)
{
    clip_.Turn(bone, bend, Outwards(kRightSide, turn), Outwards(kRightSide, tilt));
    return *this;
}

Act& Act::Mirrored()
{
    leading_ = kLeftSide;
    return *this;
}

Act& Act::Arm(Side side, const Keys& forward, const Keys& out, const Keys& elbow)
{
    // The turn about x that leans the trunk forward swings a hanging limb back, hence the -1. The
    // zeros also claim the tracks of `Sweep` and `Flap`, so those have to come after this.
    clip_.Turn(Bone(side, "Arm"), forward.Scaled(-1), 0, Outwards(side, out));
    clip_.Turn(Bone(side, "Forearm"), elbow.Scaled(-1), 0, 0);
    return *this;
}

Act& Act::Arms(const Keys& forward, const Keys& out, const Keys& elbow)
{
    return Arm(kLeftSide, forward, out, elbow).Arm(kRightSide, forward, out, elbow);
}

Act& Act::Flap(Side side, const Keys& out)
{
    clip_.TurnZ(Bone(side, "Forearm"), Outwards(side, out));
    return *this;
}

Act& Act::Sweep(Side side, const Keys& inwards)
{
    clip_.TurnY(Bone(side, "Arm"), Outwards(side, inwards.Scaled(-1)));
    return *this;
}

Act& Act::Fist(Side side, const Keys& size)
{
    clip_.Scale(Bone(side, "Forearm"), size);
    return *this;
}

Act& Act::Leg(Side side, const Keys& forward, const Keys& knee, const Keys& out)
{
    clip_.TurnX(Bone(side, "Leg"), forward.Scaled(-1)).TurnZ(Bone(side, "Leg"), Outwards(side, out));
    clip_.TurnX(Bone(side, "Shin"), knee);
    return *this;
}

Act& Act::Legs(const Keys& forward, const Keys& knee, const Keys& out)
{
    return Leg(kLeftSide, forward, knee, out).Leg(kRightSide, forward, knee, out);
}

Act& Act::Hips(const Keys& bend, const Keys& turn, const Keys& tilt)
{
    return Bend("Hips", bend, turn, tilt);
}

Act& Act::Chest(const Keys& bend, const Keys& turn, const Keys& tilt)
{
    return Bend("Chest", bend, turn, tilt);
}

Act& Act::Head(const Keys& bend, const Keys& turn, const Keys& tilt)
{
    return Bend("Head", bend, turn, tilt);
}

Act& Act::Rise(const Keys& up)
{
    clip_.MoveY("Body", up);
    return *this;
}

Act& Act::Shift(const Keys& right, const Keys& forward)
{
    clip_.MoveX("Body", Outwards(kRightSide, right)).MoveZ("Body", forward);
    return *this;
}

Act& Act::Stretch(const Keys& height)
{
    clip_.Squash("Body", height);
    return *this;
}

Act& Act::Eyes(const Keys& open)
{
    clip_.ScaleY("Eyes", open);
    return *this;
}

Act& Act::Mouth(const Keys& open)
{
    clip_.ScaleY("Mouth", open);
    return *this;
}

Act& Act::Blink(float time)
{
    // Key times are fractions of the clip: over 2 s, a blink at 0.6 runs from 0.56 to 0.64. `time`
    // has to be more than `half` from either end, or the keys fall out of order.
    const float half = 0.08f / clip_.Seconds();
    return Eyes({{0, 1}, {time - half, 1}, {time, 0.1f}, {time + half, 1}, {1, 1}});
}

Act& Act::PlayToViewer(float degrees)
{
    // The neck takes what the body leaves of 50 degrees: at 36 it gets 14, and from 50 on nothing.
    clip_.Drive("", FloatProperty::Of<ViewerFacing>("turn", &ViewerFacing::BodyTurn, &ViewerFacing::SetBodyTurn),
                degrees);
    return *this;
}

Act& Act::OffTheGround()
{
    clip_.Drive("Shadow", FloatProperty::Of<BlobShadow>("opacity", &BlobShadow::Opacity, &BlobShadow::SetOpacity), 0);
    return *this;
}

Act& Act::Fire(float time, std::string event)
{
    clip_.Fire(time, std::move(event));
    return *this;
}

Keys Alternate(Side side, float amplitude, float phase, float center, int periods)
{
    return Keys::Wave(amplitude, side == kRightSide ? phase : phase + 0.5f, center, periods);
}

Keys Hops(float height, int count)
{
    std::vector<Keys::Key> keys{{0, 0}};
    for (int hop = 0; hop < count; ++hop) {
        // Two hops peak at 0.25 and 0.75 and touch the ground at 0, 0.5 and 1.
        keys.emplace_back((hop + 0.5f) / count, height, Ease::OutQuad);
        keys.emplace_back((hop + 1.0f) / count, 0, Ease::InQuad);
    }
    return Keys(std::move(keys));
}

Motion Styles(AnimatorKey parameter, const std::vector<Motion>& styles)
{
    std::vector<Motion::Stop> stops;
    for (const Motion& style : styles)
        stops.push_back({static_cast<float>(stops.size() + 1), style});
    return Motion::Blend(parameter, std::move(stops));
}

} // namespace content::clips
