#pragma once

#include "content/ui/kit/Frames.h"

namespace content {

/// The place for a hint's caption.
SceneObject& AddHintSlot(kit::ScreenFrame& frame);
/// A hand that drags down a dotted path from the cell again and again, with a caption.
SceneObject& AddDragHint(SceneObject& parent, std::string caption,
                         const Placement& captionPlace = Placement::Centered({0, -300}, {900, 100}));

} // namespace content
