#pragma once

#include "content/Vocabulary.h"
#include "platform/animation/AnimatorGraph.h"

/// The characters' clips. A list of styles is in the order of the numbers that select them, from 1.
namespace content::clips {

enum Side { kLeftSide, kRightSide };
inline constexpr std::array kSides{kLeftSide, kRightSide};

/// Writes a clip for the shared skeleton in a choreographer's terms, which mean the same on both sides of the body.
/// Angles are degrees from standing at rest. Saying something again replaces what was said before.
class Act {
public:
    static Act Loop(std::string name, float seconds) { return Act(Clip(seconds, std::move(name)).Looping()); }
    static Act Once(std::string name, float seconds) { return Act(Clip(seconds, std::move(name))); }

    /// Swaps left and right in everything said after this.
    Act& Mirrored();

    /// The arm is raised sideways by `out`, and then swung `forward` about the line through the shoulders.
    Act& Arm(Side side, const Keys& forward, const Keys& out, const Keys& elbow);
    Act& Arms(const Keys& forward, const Keys& out, const Keys& elbow);
    /// Bends the forearm sideways, away from the body.
    Act& Flap(Side side, const Keys& out);
    /// Sweeps the whole arm about the vertical, inwards across the chest.
    Act& Sweep(Side side, const Keys& inwards);
    /// Swells the forearm and the fist, 1 at rest.
    Act& Fist(Side side, const Keys& size);
    Act& Leg(Side side, const Keys& forward, const Keys& knee, const Keys& out = 0);
    Act& Legs(const Keys& forward, const Keys& knee, const Keys& out = 0);

    /// Each bends forward, turns to the right and tilts to the left.
    Act& Hips(const Keys& bend, const Keys& turn = 0, const Keys& tilt = 0);
    Act& Chest(const Keys& bend, const Keys& turn = 0, const Keys& tilt = 0);
    Act& Head(const Keys& bend, const Keys& turn = 0, const Keys& tilt = 0);

    /// Move the whole figure, in world units.
    Act& Rise(const Keys& up);
    Act& Shift(const Keys& right, const Keys& forward);
    /// The figure's height, 1 at rest.
    Act& Stretch(const Keys& height);

    /// How far open, 1 at rest.
    Act& Eyes(const Keys& open);
    Act& Mouth(const Keys& open);
    Act& Blink(float time);

    /// Turns a figure that is seen from the side this far to the camera, so that gestures out to its sides show.
    Act& PlayToViewer(float degrees);
    /// Takes the shadow away.
    Act& OffTheGround();
    Act& Fire(float time, std::string event);

    operator Motion() const { return Motion(clip_); }

private:
    explicit Act(Clip clip) : clip_(std::move(clip)) {}

    std::string Bone(Side side, std::string_view limb) const;
    /// Turns that are counted away from the body, as turns of the bone.
    Keys Outwards(Side side, const Keys& keys) const;
    Act& Bend(std::string_view bone, const Keys& bend, const Keys& turn, const Keys& tilt);

    Clip clip_;
    /// The side of the figure that stands for `kRightSide`.
    Side leading_ = kRightSide;
};

/// A swing about `center`, half a period later on the left than on the right.
Keys Alternate(Side side, float amplitude, float phase = 0, float center = 0, int periods = 1);
/// `count` hops of that height, each from the ground.
Keys Hops(float height, int count);

/// Picks among `styles` by a float parameter that counts from 1.
Motion Styles(AnimatorKey parameter, const std::vector<Motion>& styles);

} // namespace content::clips
