#pragma once

#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace platform {

/// How a model is photographed. The picture is framed to fit it, on a clear background.
struct SnapshotStyle {
    int width = 256;
    int height = 256;
    /// Turns the model about y, then tips its top towards the viewer, in degrees. Unturned, it is seen from -z.
    float turn = 0;
    float tilt = 15;
    /// Fits this box in place of the model, so that a set of pictures shares one scale.
    std::optional<Bounds> frame;
    /// The share of the picture left free on each side.
    float margin = 0.05f;
    /// In pixels.
    float outlineWidth = 0;
    Color outlineColor = Color::Hex(0x2b2140);
    /// Replaces every colour of the model, as for something not yet unlocked.
    std::optional<Color> silhouette;
    Lighting lighting;
};

/// Draws `mesh` in its vertex colours.
Image Snapshot(const Mesh& mesh, const SnapshotStyle& style = {});

/// An icon of a model, which is neither built nor drawn until the icon is first shown.
TexturePtr SnapshotTexture(std::function<MeshPtr()> model, SnapshotStyle style = {});

} // namespace platform
