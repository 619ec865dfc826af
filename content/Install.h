#pragma once

namespace content {

/// Registers everything authored: resources, scenes and the stand-ins' looks. Nothing is built or started yet.
void Install();

/// Installs the content and loads the first scene, which starts the game.
void Launch();

} // namespace content
