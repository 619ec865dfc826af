#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// Fades, locks or opens to the pointer everything on and under its object.
class CanvasGroup final : public Component {
public:
    struct Setup {
        float alpha = 1;
        /// When false, the controls in the group still stop a press but do not answer it.
        bool interactable = true;
        /// When false, presses go through the group to whatever lies behind.
        bool catchesPointer = true;
    };

    CanvasGroup() = default;
    explicit CanvasGroup(Setup setup) : setup_(setup) {}

    float Alpha() const { return setup_.alpha; }
    void SetAlpha(float alpha) { setup_.alpha = alpha; }
    bool IsInteractable() const { return setup_.interactable; }
    void SetInteractable(bool interactable) { setup_.interactable = interactable; }
    bool CatchesPointer() const { return setup_.catchesPointer; }
    void SetCatchesPointer(bool catches) { setup_.catchesPointer = catches; }

private:
    Setup setup_;
};

/// Cuts what lies under its object, for the eye and the pointer, to the object's rectangle. It must not be turned.
class RectMask final : public Component {};

} // namespace platform
