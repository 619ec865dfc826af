#pragma once

#include "platform/math/Geometry.h"

#include <cstdint>
#include <map>

namespace platform {

/// Turns the desktop's mouse and touches into the game's fingers, numbered from 0 as on a phone.
/// Positions are pixels of the game's view; a press outside it is ignored, and a drag stops at its edge.
class Pointers {
public:
    using Id = std::int64_t;
    static constexpr Id kMouse = -1;

    void Press(Id pointer, Vec2 position);
    void Move(Id pointer, Vec2 position);
    void Lift(Id pointer, Vec2 position);
    void CancelAll();

private:
    std::map<Id, int> fingers_;
};

} // namespace platform
