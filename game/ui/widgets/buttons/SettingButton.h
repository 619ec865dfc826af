#pragma once

#include "game/Vocabulary.h"
#include "platform/ui/Button.h"

namespace game::ui {

/// Base of a button for one setting; its object carries the `Button`.
class SettingButton : public Component {
public:
    enum class SettingButtonType { None, Vibration, Sound, Music };

    explicit SettingButton(SettingButtonType settingButtonType = SettingButtonType::None)
        : settingButtonType_(settingButtonType)
    {}

    SettingButtonType Type() const { return settingButtonType_; }
    virtual void Initialize();
    virtual void Click() {}

private:
    void OnCreate() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;
    void SettingButton_OnClick() { Click(); }

    SettingButtonType settingButtonType_;
    Ref<Button> settingButton_;
};

/// Flips between an on and an off view. The state is not saved.
class SwitchableSettingButton final : public SettingButton {
public:
    struct Setup {
        SettingButtonType settingButtonType = SettingButtonType::None;
        Ref<SceneObject> onRoot;
        Ref<SceneObject> offRoot;
    };

    explicit SwitchableSettingButton(Setup setup) : SettingButton(setup.settingButtonType), setup_(std::move(setup)) {}

    bool IsOn() const { return isOn_; }
    void Initialize() override;
    void Click() override;
    void SetVisual(bool isOn);

private:
    Setup setup_;
    bool isOn_ = false;
};

} // namespace game::ui
