#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Control.h"

namespace platform {

class SceneObject;
class Transform;

/// A rectangle that can be clicked. Scripts know it by its object's name.
class Button final : public Control {
public:
    struct Setup {
        /// A child that shrinks under the finger and springs back.
        Ref<Transform> face;
        /// Shown exactly while the button is interactable, and exactly while it is not.
        Ref<SceneObject> enabledLook;
        Ref<SceneObject> disabledLook;
        bool interactable = true;
    };

    Button() : Button(Setup{}) {}
    explicit Button(Setup setup) : Control(setup.interactable), setup_(std::move(setup)) {}

    Event<> OnClick;

    /// For art that belongs to the disabled state. Throws when the button has no such look.
    SceneObject& DisabledLook() const { return *setup_.disabledLook; }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerExit(const PointerEvent& pointer) override;
    void OnPointerClick(const PointerEvent& pointer) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnInteractableChanged() override;

    Setup setup_;
    bool isPressed_ = false;
    float faceScale_ = 1;
    float faceSpeed_ = 0;
};

} // namespace platform
