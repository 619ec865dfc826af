/*
 * Routes a press of the object's Button to the virtual Click, which SwitchableSettingButton
 * overrides to flip its state and view.
 */
#include "game/ui/widgets/buttons/SettingButton.h"

#include "platform/scene/SceneObject.h"

namespace game::ui {

void SettingButton::Initialize()
{
    settingButton_ = GetObject().Get<Button>();
}

void SettingButton::OnEnable()
{
    settingButton_->OnClick.Subscribe(this, &SettingButton::SettingButton_OnClick);
}

void SettingButton::OnDisable()
{
    settingButton_->OnClick.Unsubscribe(this, &SettingButton::SettingButton_OnClick);
}

void SwitchableSettingButton::Initialize()
{
    // The base must run too: it finds the button that OnEnable subscribes to.
    SettingButton::Initialize();
    SetVisual(isOn_);
}

void SwitchableSettingButton::Click()
{
    SettingButton::Click();
    isOn_ = !isOn_;
    SetVisual(isOn_);
}

// Changes the view alone; isOn_ stays as it was.
void SwitchableSettingButton::SetVisual(bool isOn)
{
    setup_.onRoot->SetActive(isOn);
    setup_.offRoot->SetActive(!isOn);
}

} // namespace game::ui
