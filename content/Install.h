#pragma once

namespace content {

/// Registers everything authored: resources, scenes and the stand-ins' looks. Nothing is built or started yet.
void Install();

/// Loads the first scene, which starts the game. The content must be installed.
void Launch();

} // namespace content
