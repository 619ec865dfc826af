/*
 * Joins start-up managers to the main loop, but only after the start-up queue has completed.
 */
#include "game/shell/managers/AlwaysExistingManager.h"

#include "game/shell/application/ApplicationManager.h"
#include "game/shell/loop/Updater.h"

namespace game::shell {

void AlwaysExistingManager::Initialize()
{
    Updater::Instance().Register(this);
}

void AlwaysExistingManager::Deinitialize()
{
    Updater::Instance().Unregister(this);
}

void AlwaysExistingManager::InitializeService(IServiceContainer&, Callback<> onCompleteCallback,
                                              InitializationErrorCallback)
{
    // Subscribing comes before reporting, because the last report may complete the queue and a
    // later subscriber would miss the event.
    ApplicationManager::OnInitQueueCompleted.Subscribe(this, &AlwaysExistingManager::Initialize);
    onCompleteCallback();
}

} // namespace game::shell
