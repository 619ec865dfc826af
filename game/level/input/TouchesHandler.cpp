/*
 * Forwards the three pointer callbacks to the registered ITouchManager, passing pointer id and
 * position on unchanged. The service is looked up for every event, so nothing is cached here, and
 * an event that finds no service is dropped.
 */
#include "game/level/input/TouchesHandler.h"

#include "framework/core/services/Services.h"
#include "game/level/input/ITouchManager.h"

namespace game::level {

void TouchesHandler::OnPointerDown(const PointerEvent& pointer)
{
    if (auto* touches = Services::GetService<ITouchManager>())
        touches->TouchBegan(pointer.pointerId, pointer.position);
}

void TouchesHandler::OnDrag(const PointerEvent& pointer)
{
    if (auto* touches = Services::GetService<ITouchManager>())
        touches->TouchMoved(pointer.pointerId, pointer.position);
}

void TouchesHandler::OnPointerUp(const PointerEvent& pointer)
{
    if (auto* touches = Services::GetService<ITouchManager>())
        touches->TouchEnded(pointer.pointerId);
}

} // namespace game::level
