#pragma once

#include "platform/render/DrawList.h"

#include <stdexcept>

namespace platform {

/// There is no display, or it offers no OpenGL ES 3. The message is one sentence for the player.
struct GraphicsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Turns the scene into pictures. Without a window, the first picture opens a graphics device that needs no display.
class Graphics {
public:
    struct Screenshot {
        Image image;
        DrawStats stats;
    };

    /// Fills `list` with what the screen shows now: every enabled camera in order, then the overlay.
    static void CollectScreen(DrawList& list);
    /// Adds one pass with what `camera` sees on a picture of that size.
    static void CollectCamera(const Camera& camera, Vec2 size, DrawList& list);

    /// Throws a `GraphicsError` when nothing can draw.
    static Image Render(const DrawList& list, int width, int height);
    static Screenshot TakeScreenshot();

    /// Shows a mesh in this frame only, without an object, to the cameras that see the default layer.
    static void DrawMesh(MeshPtr mesh, MaterialPtr material, const Mat4& localToWorld);
};

} // namespace platform
