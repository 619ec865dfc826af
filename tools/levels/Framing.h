#pragma once

#include "platform/math/Geometry.h"

#include <optional>
#include <string>

namespace tools {

class Trial;

/// Watches a trial for a view at rest that puts the road or the car under the banner or the buttons along the top.
class FramingWatch {
public:
    explicit FramingWatch(Trial& trial);

    /// The first such view, in words; nothing while every view was clear.
    const std::optional<std::string>& Fault() const { return fault_; }

private:
    void Look(Trial& trial);

    std::optional<platform::Vec3> lastCamera_;
    float restingSeconds_ = 0;
    std::optional<std::string> fault_;
};

} // namespace tools
