/*
 * Picks which message popup to make under the given transform and hands it the callback. An empty
 * message prefers the no-connection prefab and falls back to a fixed text; without a handler it
 * only logs, and the callback is not called.
 */
#include "game/ui/popups/PopupManager.h"

#include "framework/core/debug/CustomDebug.h"
#include "game/ui/popups/MessagePopup.h"

namespace game::ui {

void PopupManager::ShowMessagePopup(Callback<bool> callback, std::string message, Transform* messageHandler)
{
    if (!messageHandler) {
        CustomDebug::LogError("You should set handler before trying to show MessagePopup!");
        return;
    }
    if (message.empty() && setup_.noInternetPopupPrefab) {
        setup_.noInternetPopupPrefab->Instantiate(messageHandler).Get<BasePopup>()->Show(std::move(callback));
        return;
    }
    if (message.empty())
        message = "No internet connection";
    if (setup_.messagePopupPrefab)
        setup_.messagePopupPrefab->Instantiate(messageHandler)
            .Get<MessagePopup>()
            ->Show(std::move(callback), std::move(message));
}

} // namespace game::ui
