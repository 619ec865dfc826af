#pragma once

#include "game/Vocabulary.h"
#include "platform/ui/Button.h"

namespace game::ui {

/// A button with one view for when it can be pressed and another for when it cannot.
class StateButton final : public Component {
public:
    struct Setup {
        Ref<Button> button;
        Ref<SceneObject> activeView;
        Ref<SceneObject> inactiveView;
        bool isInteractable = true;
    };

    explicit StateButton(Setup setup) : setup_(std::move(setup)) {}

    Event<> OnClicked;

    bool IsInteractable() const { return setup_.isInteractable; }
    void SetIsInteractable(bool isInteractable);

private:
    void OnCreate() override { SetIsInteractable(IsInteractable()); }
    void OnEnable() override;
    void OnDisable() override;
    void Button_OnClick() { OnClicked.Raise(); }

    Setup setup_;
};

} // namespace game::ui
