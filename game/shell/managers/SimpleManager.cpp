/*
 * Puts a manager into the main loop when it initialises and takes it out afterwards.
 */
#include "game/shell/managers/SimpleManager.h"

#include "game/shell/loop/Updater.h"

namespace game::shell {

void SimpleManager::Initialize()
{
    Updater::Instance().Register(this);
}

void SimpleManager::Deinitialize()
{
    Updater::Instance().Unregister(this);
}

} // namespace game::shell
