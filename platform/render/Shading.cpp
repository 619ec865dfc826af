/*
 * Computes a vertex's final colour in a fixed order: vertex colour and tint, brightness, light,
 * emission, then conversion for the blend mode. Texture coordinates come either from the mesh or,
 * for patterns, from position. The mesh, material and view are held by reference and must outlive
 * the object.
 */
#include "platform/render/Shading.h"

namespace platform {
namespace {

/// Sunlight reaches this far round the dark side, which softens its edge.
constexpr float kSunWrap = 0.15f;
constexpr float kHighlight = 0.38f;
constexpr float kSheen = 0.07f;
constexpr float kShadeRichness = 0.6f;

/// Shade deepens a colour rather than greying it, as a painter's would: its strongest channel loses least.
Color Enriched(Color lit, Color surface, float shade)
{
    const float strongest = std::max({surface.r, surface.g, surface.b, 1e-3f});
    // The surface scaled until its strongest channel is 1. For (0.8, 0.4, 0.2) it is (1, 0.5,
    // 0.25); at shade 0.5 the amount is 0.3, so the colour is multiplied by (1, 0.85, 0.775) and
    // then lifted by 1.125 to win back some brightness.
    const Color hue = surface.Shaded(1 / strongest).WithAlpha(1);
    const float amount = Clamp01(shade) * kShadeRichness;
    return (lit * LerpUnclamped(Color::White(), hue, amount)).Shaded(1 + amount * (1 - (hue.r + hue.g + hue.b) / 3));
}

} // namespace

Shading::Shading(const Mesh& mesh, const Material& material, const View& view)
    : mesh_(mesh), material_(material), view_(view), toSun_(-Normalized(view.lighting.direction))
{}

Color32 Shading::ColorOf(int vertex, Vec3 position, Vec3 normal) const
{
    const Finish finish = mesh_.finishes.empty() ? Finish{} : mesh_.finishes[vertex];
    Color color = mesh_.colors.empty() ? Color::White() : mesh_.colors[vertex].ToColor();
    // Untinted vertices still take the material's alpha, so they fade along with the rest.
    color = color * (finish.untinted ? Color::White().WithAlpha(material_.color.a) : material_.color);
    const float brightness = material_.brightness * (1 - material_.depthShade * mesh_.vertices[vertex].z);
    // A brightness above 1 gives a negative shade, which clamps to 0 and leaves a plain scaling.
    if (brightness != 1)
        color = Enriched(color.Shaded(brightness), color, 2.4f * (1 - brightness));
    if (material_.lit && !finish.glowing)
        color = Illuminate(color, position, normal, finish.glossy);
    return StreamColor(color + material_.emission.WithAlpha(0), material_.blend);
}

Color Shading::Illuminate(Color surface, Vec3 position, Vec3 normal, bool glossy) const
{
    const Vec3 toEye = view_.position - position;
    // Seen from behind, a two-sided face is lit as if it faced the viewer.
    if (material_.twoSided && glm::dot(normal, toEye) < 0)
        normal = -normal;
    const Lighting& light = view_.lighting;
    // A face edge-on to the sun still gets 0.15 / 1.15 = 0.13, and light ends at a dot product of
    // -0.15.
    const float sunlit = Clamp01((glm::dot(normal, toSun_) + kSunWrap) / (1 + kSunWrap));
    const Color arriving = LerpUnclamped(light.bounce, light.sky, normal.y * 0.5f + 0.5f) + light.sun * sunlit;
    // Green stands for the light's overall strength: 0.95 or more counts as no shade, 0.45 or less
    // as full.
    const Color lit = Enriched(surface * arriving.WithAlpha(1), surface, 2 * (0.95f - arriving.g));
    if (!glossy)
        return lit;
    const float aligned = Clamp01(glm::dot(normal, Normalized(Normalized(toEye) + toSun_)));
    const float shine = kHighlight * std::pow(aligned, 22.0f) + kSheen * Clamp01(normal.y);
    return lit + Color{shine, shine, shine, 0};
}

Vec2 Shading::UvOf(int vertex, Vec3 position) const
{
    if (material_.pattern == SurfacePattern::None)
        return mesh_.uvs.empty() ? Vec2(0) : mesh_.uvs[vertex] * material_.textureScale + material_.textureOffset;
    // On floors and side walls, depth takes the place of the coordinate that stands still.
    const Vec3 point = material_.patternFollowsObject ? mesh_.vertices[vertex] : position;
    const Vec3 facing = mesh_.normals.empty() ? -kForward : glm::abs(mesh_.normals[vertex]);
    // A floor has a constant y, so z is added there; a wall facing sideways gets z on x. Without
    // this the pattern would smear into stripes.
    const Vec2 slide = Vec2(facing.x > 0.7f, facing.y > 0.7f) * point.z;
    return Vec2(point.x + slide.x, -point.y - slide.y) / material_.patternSize;
}

} // namespace platform
