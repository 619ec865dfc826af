/*
 * Decides whether a control may be used, which takes the consent of every canvas group from its
 * own object up to the root.
 */
#include "platform/ui/Control.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

void Control::SetInteractable(bool interactable)
{
    // Set before the hook runs, so overrides read the new state.
    interactable_ = interactable;
    OnInteractableChanged();
}

bool Control::CanBeUsed() const
{
    if (!interactable_ || !IsActiveAndEnabled())
        return false;
    for (const Transform* node = &GetTransform(); node; node = node->Parent()) {
        const auto* group = node->GetObject().Get<CanvasGroup>();
        if (group && !group->IsInteractable())
            return false;
    }
    return true;
}

} // namespace platform
