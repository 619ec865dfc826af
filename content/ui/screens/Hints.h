#pragma once

#include "content/ui/kit/Elements.h"

namespace content {

/// A hand that drags down a dotted path again and again, over a caption. About 700 x 520.
SceneObject& AddDragHint(SceneObject& parent, std::string caption);

} // namespace content
