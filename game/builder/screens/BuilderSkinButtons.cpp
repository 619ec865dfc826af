/*
 * Keeps the skin buttons to one choice at a time and passes that choice on as an index into the
 * list of buttons. The choice is not stored apart: a state change sets every button anew, and the
 * index is then read back from them. The premium button also holds an effect for as long as it is
 * enabled.
 */
#include "game/builder/screens/BuilderSkinButtons.h"

#include "game/builder/BuilderManager.h"
#include "game/shell/managers/IGameManager.h"
#include "game/ui/widgets/Effects.h"

namespace game::builder {

void BuilderPremiumSkinButton::OnEnable()
{
    BuilderSkinButton::OnEnable();
    idleVfx_.Hold(ui::PlayKeptEffect("VFX_BuilderScreen_panel_premium", vfxAnchor_));
}

void BuilderPremiumSkinButton::OnDisable()
{
    BuilderSkinButton::OnDisable();
    idleVfx_.Release();
}

void BuilderSkinButtonsController::Initialize()
{
    const BuildingInfo& building = Game().Builder()->CurrentBuilding();
    for (size_t index = 0; index < setup_.buttons.size(); ++index) {
        BuilderSkinButton& button = *setup_.buttons[index];
        button.SetIsActive(false);
        // Ordinary buttons look up their icon by their place in the row, so with two ordinary
        // buttons and then a premium one, skinsIcons needs entries 0 and 1.
        button.SetIcon(button.IsPremium() ? building.premiumIcon : building.skinsIcons.at(index));
        // Subscribed after the reset above, so the reset cannot be taken for a choice.
        button.OnStateChanged.Subscribe(this, &BuilderSkinButtonsController::Button_OnStateChanged);
    }
}

void BuilderSkinButtonsController::Deinitialize()
{
    for (const Ref<BuilderSkinButton>& button : setup_.buttons)
        button->OnStateChanged.UnsubscribeAll(this);
}

int BuilderSkinButtonsController::ActiveButtonIndex() const
{
    for (int index = 0; index < std::ssize(setup_.buttons); ++index)
        if (setup_.buttons[index]->IsActive())
            return index;
    return -1;
}

void BuilderSkinButtonsController::Button_OnStateChanged(ui::ToggleButton& clicked, bool)
{
    // The clicked button is set active even if the click had just turned it off, so a choice can
    // be changed but not undone. That also keeps the index below from being -1.
    for (const Ref<BuilderSkinButton>& button : setup_.buttons)
        button->SetIsActive(&*button == &clicked);
    const int index = ActiveButtonIndex();
    OnButtonClicked.Raise(index, setup_.buttons[index]->IsPremium());
}

} // namespace game::builder
