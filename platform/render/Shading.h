#pragma once

#include "platform/render/DrawList.h"

namespace platform {

/// Clamps and premultiplies. Additive light is a colour that covers nothing, so it shares draw calls with alpha.
inline Color32 StreamColor(Color color, BlendMode blend)
{
    if (blend == BlendMode::Opaque)
        return Color32::From(color.WithAlpha(1));
    const Color clamped = Color32::From(color).ToColor();
    return Color32::From(clamped.Shaded(clamped.a).WithAlpha(blend == BlendMode::Alpha ? clamped.a : 0));
}

/// Gives the vertices of one mesh their colour and texture coordinates. Models are coarse and flat in colour, so
/// lighting vertices looks as good as lighting pixels, and leaves a software rasteriser almost nothing to do.
class Shading {
public:
    Shading(const Mesh& mesh, const Material& material, const View& view);

    /// `position` and `normal` are in world space.
    Color32 ColorOf(int vertex, Vec3 position, Vec3 normal) const;
    Vec2 UvOf(int vertex, Vec3 position) const;

private:
    Color Illuminate(Color surface, Vec3 position, Vec3 normal, bool glossy) const;

    const Mesh& mesh_;
    const Material& material_;
    const View& view_;
    Vec3 toSun_;
};

} // namespace platform
