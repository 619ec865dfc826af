/*
 * Runs a notice popup from opening to closing: it listens to the close button between Initialize
 * and Deinitialize, and a click plays a sound and has the popup manager hide its current popup.
 */
#include "game/ui/popups/NoticePopups.h"

#include "game/ui/UiManager.h"
#include "platform/ui/Button.h"

namespace game::ui {

void NoticePopup::Initialize(const UiItemCallback& initializeCallback)
{
    UiPopup::Initialize(initializeCallback);
    setup_.closeButton->OnClick.Subscribe(this, &NoticePopup::CloseButton_OnClick);
}

void NoticePopup::Deinitialize(const UiItemCallback& deinitializeCallback)
{
    setup_.closeButton->OnClick.UnsubscribeAll(this);
    UiPopup::Deinitialize(deinitializeCallback);
}

void NoticePopup::CloseButton_OnClick()
{
    UiManager::PlayUiClickSound(true);
    Ui().PopupManager().HideCurrent();
}

} // namespace game::ui
