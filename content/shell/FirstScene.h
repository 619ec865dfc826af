#pragma once

#include "content/Vocabulary.h"

namespace content {

inline constexpr const char* kFirstScene = "Main";

/// The scene that the application starts in: the loader, its camera and the application manager.
void BuildFirstScene(SceneObject& root);

} // namespace content
