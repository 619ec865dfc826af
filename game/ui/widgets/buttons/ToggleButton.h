#pragma once

#include "game/Vocabulary.h"
#include "platform/ui/Button.h"

namespace game::ui {

/// A button that is on or off, with a view for each.
class ToggleButton : public Component {
public:
    struct Setup {
        Ref<Button> button;
        Ref<SceneObject> activeState;
        Ref<SceneObject> inactiveState;
        /// When false, a click can only switch it on, as with tabs.
        bool interactableWhenActive = true;
        bool isActive = false;
    };

    explicit ToggleButton(Setup setup) : setup_(std::move(setup)) {}

    /// After a click has changed the state; setting it raises nothing.
    Event<ToggleButton&, bool> OnStateChanged;

    bool IsActive() const { return setup_.isActive; }
    void SetIsActive(bool isActive);
    Button& MainButton() const { return *setup_.button; }

protected:
    void OnCreate() override { SetIsActive(IsActive()); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Button_OnClick();

    Setup setup_;
};

} // namespace game::ui
