/*
 * Flips a stored state on each accepted press and swaps the two views to match.
 */
#include "game/ui/widgets/buttons/ToggleButton.h"

#include "platform/scene/SceneObject.h"

namespace game::ui {

void ToggleButton::SetIsActive(bool isActive)
{
    setup_.isActive = isActive;
    setup_.activeState->SetActive(isActive);
    setup_.inactiveState->SetActive(!isActive);
}

void ToggleButton::OnEnable()
{
    MainButton().OnClick.Subscribe(this, &ToggleButton::Button_OnClick);
}

void ToggleButton::OnDisable()
{
    MainButton().OnClick.Unsubscribe(this, &ToggleButton::Button_OnClick);
}

void ToggleButton::Button_OnClick()
{
    if (IsActive() && !setup_.interactableWhenActive)
        return;
    // The state changes before the event, so that listeners reading IsActive() see the same value
    // they are passed.
    SetIsActive(!IsActive());
    OnStateChanged.Raise(*this, IsActive());
}

} // namespace game::ui
