/*
 * Renders a mesh to an image without a scene. The model is centred and turned, a view is fitted
 * around its projected points, and the picture is drawn on a clear background, with an outline
 * added behind it on request. `SnapshotTexture` wraps the same work in a texture's paint function.
 */
#include "platform/render/Snapshot.h"

#include "platform/render/Graphics.h"

#include <glm/gtc/matrix_transform.hpp>

namespace platform {
namespace {

/// The eye stands this many model sizes away: near enough for a hint of perspective.
constexpr float kEyeDistance = 3.2f;

std::vector<Vec3> Corners(const Bounds& box)
{
    std::vector<Vec3> corners;
    // The three low bits of i choose between min and max on each axis: 5 takes max x, min y and
    // max z.
    for (int i = 0; i < 8; ++i)
        corners.push_back(glm::mix(box.min, box.max, glm::bvec3(i & 1, i & 2, i & 4)));
    return corners;
}

/// A view from -z that fits `points`, once `placement` has put them around the origin.
View FittedView(const std::vector<Vec3>& points, const Mat4& placement, float size, const SnapshotStyle& style)
{
    const float distance = size * kEyeDistance;
    const Vec2 pixels(style.width, style.height);
    View view{.position = {0, 0, -distance}, .size = pixels, .lighting = style.lighting};
    // The field of view is arbitrary, as the zoom below rescales the result. The planes at 1 and
    // 5.2 sizes leave room around a model centred at 3.2.
    view.worldToClip = glm::perspectiveLH_NO(1.0f, pixels.x / pixels.y, size, distance + 2 * size) *
                       glm::translate(Mat4(1), -view.position);

    Vec2 min(1e9f);
    Vec2 max(-1e9f);
    for (const Vec3& point : points) {
        const Vec4 clip = view.worldToClip * (placement * Vec4(point, 1));
        min = glm::min(min, Vec2(clip) / clip.w);
        max = glm::max(max, Vec2(clip) / clip.w);
    }
    // Clip space is 2 units across, so a margin of 0.1 on both sides takes 0.4. The outline's
    // pixels are converted likewise, and the floor avoids dividing by zero for a flat or
    // single-point shape.
    const Vec2 zooms = (2 - 4 * style.margin - 4 * style.outlineWidth / pixels) / glm::max(max - min, 1e-6f);
    const float zoom = std::min(zooms.x, zooms.y);
    // Zooms about the middle of the projected points and brings it to the centre. This acts after
    // projection, so the perspective does not change.
    view.worldToClip = Trs(Vec3(-(min + max) * (zoom / 2), 0), Quat(1, 0, 0, 0), {zoom, zoom, 1}) * view.worldToClip;
    return view;
}

/// The picture over its own shape, grown by `width` pixels.
Image Outlined(const Image& picture, float width, Color color)
{
    Image outline(picture.width, picture.height, color.WithAlpha(0));
    const int reach = static_cast<int>(width) + 1;
    const auto stamp = [&](int centerX, int centerY, int alpha) {
        for (int y = std::max(0, centerY - reach); y <= std::min(picture.height - 1, centerY + reach); ++y) {
            for (int x = std::max(0, centerX - reach); x <= std::min(picture.width - 1, centerX + reach); ++x) {
                // Coverage fades over the last pixel: with width 2 and a solid source, a pixel 2.5
                // away gets 0.5. A fainter source reaches less far, which keeps edges smooth.
                const float cover = Clamp01(width + alpha / 255.0f - glm::length(Vec2(x - centerX, y - centerY)));
                std::uint8_t& target = outline.At(x, y).a;
                // Taking the maximum keeps overlapping stamps from adding up.
                target = std::max(target, static_cast<std::uint8_t>(cover * color.a * 255));
            }
        }
    };
    const auto isSolid = [&](int x, int y) {
        return picture.At(Clamp(x, 0, picture.width - 1), Clamp(y, 0, picture.height - 1)).a == 255;
    };
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Pixels with four solid neighbours are skipped, as stamping around the edge is
            // enough. Clamping makes a pixel on the image border its own neighbour there, so being
            // cut off does not count as an edge.
            const bool isInside = isSolid(x - 1, y) && isSolid(x + 1, y) && isSolid(x, y - 1) && isSolid(x, y + 1);
            if (picture.At(x, y).a > 0 && !isInside)
                stamp(x, y, picture.At(x, y).a);
        }
    }
    outline.Blend(picture, 0, 0);
    return outline;
}

} // namespace

Image Snapshot(const Mesh& mesh, const SnapshotStyle& style)
{
    if (mesh.vertices.empty())
        return Image(style.width, style.height);
    const Bounds bounds = style.frame.value_or(mesh.LocalBounds());
    const Quat rotation = AngleAxis(-style.tilt, kRight) * AngleAxis(style.turn, kUp);
    // The translation applies first, so the model turns about the centre of its bounds; the turn
    // comes before the tilt.
    const Mat4 placement = glm::translate(glm::mat4_cast(rotation), -bounds.Center());

    Mesh shown = mesh;
    shown.fixedBounds.reset();
    Material material;
    if (style.silhouette) {
        shown.colors.clear();
        // Untinted vertices would otherwise keep their own colour within the silhouette.
        shown.finishes.clear();
        material.color = *style.silhouette;
    }

    DrawList list;
    const float size = std::max(glm::length(bounds.Size()), 1e-3f);
    // A given frame fixes the scale, so different meshes can be pictured alike. Otherwise the
    // actual vertices give a tighter fit than the corners of their box.
    list.BeginPass(FittedView(style.frame ? Corners(bounds) : mesh.vertices, placement, size, style), Color::Clear());
    list.AddMesh(shown, material, placement);
    const Image picture = Graphics::Render(list, style.width, style.height);
    return style.outlineWidth > 0 ? Outlined(picture, style.outlineWidth, style.outlineColor) : picture;
}

TexturePtr SnapshotTexture(std::function<MeshPtr()> model, SnapshotStyle style)
{
    // The function and style are captured by value, so painting does not depend on the caller's
    // copies. `model` must return a mesh, not null.
    auto texture = std::make_shared<Texture>(style.width, style.height, [=] { return Snapshot(*model(), style); });
    texture->mipmaps = true;
    texture->isSlowToPaint = true;
    return texture;
}

} // namespace platform
