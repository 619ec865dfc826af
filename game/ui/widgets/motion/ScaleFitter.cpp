/*
 * Rebuilds the parent's layout, then sets a uniform scale from the ratio of two lengths along one
 * axis.
 */
#include "game/ui/widgets/motion/ScaleFitter.h"

#include "platform/ui/LayoutGroup.h"

namespace game::ui {

bool ScaleFitter::ScaleToFit()
{
    const auto* rect = GetObject().Get<RectTransform>();
    if (!rect || !rect->ParentRect())
        return false;
    LayoutGroup::Rebuild(rect->ParentRect()->GetObject());
    return true;
}

bool ScaleFitter::ScaleToFitAlong(int axis)
{
    // The qualified call avoids virtual dispatch, which would lead through the subclass's override
    // straight back here.
    if (!ScaleFitter::ScaleToFit())
        return false;
    const RectTransform& rect = RectOf(*this);
    const float length = GetTransform().LocalScale()[axis] * rect.Size()[axis];
    const float scale = length > 0 ? Clamp01(rect.ParentRect()->Size()[axis] / length) : 1;
    GetTransform().SetLocalScale({scale, scale, 1});
    return true;
}

} // namespace game::ui
