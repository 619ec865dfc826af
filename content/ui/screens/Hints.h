#pragma once

#include "content/ui/kit/Frames.h"

namespace content {

/// The place for a hint, in which its path begins under the cell of a level's opening shot.
SceneObject& AddHintSlot(kit::ScreenFrame& frame);
/// A hand that drags down a dotted path again and again, over a caption.
SceneObject& AddDragHint(SceneObject& parent, std::string caption);

} // namespace content
