/*
 * Keeps the button, its two views and the stored flag in agreement through SetIsInteractable, and
 * passes presses on as OnClicked while the component is enabled.
 */
#include "game/ui/widgets/buttons/StateButton.h"

#include "platform/scene/SceneObject.h"

namespace game::ui {

void StateButton::SetIsInteractable(bool isInteractable)
{
    setup_.isInteractable = isInteractable;
    setup_.button->SetInteractable(isInteractable);
    setup_.activeView->SetActive(isInteractable);
    setup_.inactiveView->SetActive(!isInteractable);
}

void StateButton::OnEnable()
{
    setup_.button->OnClick.Subscribe(this, &StateButton::Button_OnClick);
}

void StateButton::OnDisable()
{
    setup_.button->OnClick.Unsubscribe(this, &StateButton::Button_OnClick);
}

} // namespace game::ui
