#pragma once

#include "content/Vocabulary.h"

namespace content {

/// A small button that opens a scrolling list of every developer control. The shipped game does not create it.
void BuildDeveloperPanel(SceneObject& root);

} // namespace content
