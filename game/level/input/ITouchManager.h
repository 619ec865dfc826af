#pragma once

#include "game/Vocabulary.h"
#include "platform/math/Math.h"

namespace game::level {

/// Takes the pointer events of the play surface. A second press of a finger that is down is ignored, as are the moves
/// and the lift of one that is not.
class ITouchManager {
public:
    virtual ~ITouchManager() = default;
    virtual void TouchBegan(int fingerId, Vec2 screenPosition) = 0;
    virtual void TouchMoved(int fingerId, Vec2 screenPosition) = 0;
    virtual void TouchEnded(int fingerId) = 0;
};

} // namespace game::level
