/*
 * Stores one growing trail per finger id and raises an event at each change: a press starts a
 * trail, moves append to it, and the lift removes it after its event. Touches whose id has no
 * trail fall through silently.
 */
#include "game/level/input/TouchManager.h"

#include "platform/core/Time.h"

namespace game::level {

void TouchManager::TouchBegan(int fingerId, Vec2 screenPosition)
{
    if (Find(fingerId))
        return;
    const auto touch = std::make_shared<TouchInfo>();
    // The first point goes in before anyone can see the trail, because CurrentPosition() reads the
    // last element without checking for an empty list.
    touch->fingerPositionsInfo.push_back({screenPosition, Time::GameTime()});
    touchInfo_[fingerId] = touch;
    OnTouchBegan.Raise(fingerId, *touch);
}

void TouchManager::TouchMoved(int fingerId, Vec2 screenPosition)
{
    if (const auto touch = Find(fingerId)) {
        touch->fingerPositionsInfo.push_back({screenPosition, Time::GameTime()});
        OnTouchMove.Raise(fingerId, *touch);
    }
}

void TouchManager::TouchEnded(int fingerId)
{
    if (const auto touch = Find(fingerId)) {
        OnTouchEnded.Raise(fingerId, *touch);
        touchInfo_.erase(fingerId);
    }
}

std::shared_ptr<TouchInfo> TouchManager::Find(int fingerId) const
{
    const auto entry = touchInfo_.find(fingerId);
    return entry == touchInfo_.end() ? nullptr : entry->second;
}

} // namespace game::level
