#pragma once

#include "platform/math/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace tools {

class Session;
class Trial;

/// Runs the game on until the start screen stands in place over the level, and tells in words what matters there
/// that lies more than half under its buttons or its words: a prisoner, a key, a treasure, a coin or a bar of gold, the
/// shop's booth or the car.
std::vector<std::string> HiddenByStartScreen(Session& session);

/// Tells when the level's view, in play, has stood still for long enough to be one that the player looks at, rather
/// than one on its way. A change of the field of view moves the view's edges, and so counts as a move.
class RestingView {
public:
    /// Call once a frame: whether the view has now stood still for half a second.
    bool Look();

private:
    /// The camera's position in the last frame, and its field of view.
    std::optional<platform::Vec4> last_;
    float seconds_ = 0;
};

/// Watches a trial for a view at rest that puts the road or the car under the banner or the buttons along the top.
class FramingWatch {
public:
    explicit FramingWatch(Trial& trial);

    /// The first such view, in words; nothing while every view was clear.
    const std::optional<std::string>& Fault() const { return fault_; }

private:
    void Look(Trial& trial);

    RestingView view_;
    std::optional<std::string> fault_;
};

} // namespace tools
