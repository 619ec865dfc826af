#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

/// An interface element that the player works, and that can be switched off.
class Control : public Component, public IPointerListener {
public:
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Enabled, interactable, and in no canvas group that is not.
    bool CanBeUsed() const;

protected:
    explicit Control(bool interactable) : interactable_(interactable) {}
    virtual void OnInteractableChanged() {}

private:
    bool interactable_;
};

} // namespace platform
