/*
 * Passes start-up, shutdown and updates on to each timer that Timers() lists; at start-up and
 * shutdown the base class takes its step first.
 */
#include "game/shell/timers/TimersUpdateManager.h"

namespace game::shell {

void TimersUpdateManager::Initialize()
{
    SimpleManager::Initialize();
    for (RealtimeTimer* timer : Timers())
        timer->Initialize();
}

void TimersUpdateManager::Deinitialize()
{
    SimpleManager::Deinitialize();
    for (RealtimeTimer* timer : Timers())
        timer->Deinitialize();
}

void TimersUpdateManager::CustomUpdate(float deltaTime)
{
    for (RealtimeTimer* timer : Timers())
        timer->CustomUpdate(deltaTime);
}

} // namespace game::shell
