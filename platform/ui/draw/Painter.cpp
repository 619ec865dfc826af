/*
 * Turns rectangles into batched triangles. Each quad starts in the object's own space, is trimmed
 * by the cuts, moved to canvas space, trimmed by the clip and finally placed in the world. Quads
 * gather in one batch until the texture changes, so the owner has to call Flush after the last
 * one.
 */
#include "platform/ui/draw/Painter.h"

#include "platform/ui/Interface.h"

namespace platform {

void Painter::State::ClipTo(const Rect& localRect)
{
    const Vec2 a = localToCanvas * Vec4(localRect.Min(), 0, 1);
    const Vec2 b = localToCanvas * Vec4(localRect.Max(), 0, 1);
    const Rect rect = Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
    clip = clip ? clip->Intersection(rect) : rect;
}

Painter::Painter(DrawList& list, const Mat4& canvasToWorld, bool depthTest)
    : list_(list), canvasToWorld_(canvasToWorld),
      pixelsPerUnit_(Interface::DesignScale()), batch_{.depthTest = depthTest}
{}

void Painter::SetState(const State& state)
{
    state_ = state;
    cuts_.clear();
}

TextureRegion Painter::RegionOf(const Sprite& sprite, Vec2 size) const
{
    const Texture& texture = *sprite.texture;
    // Just a sprite that shows a whole SVG can be drawn afresh from its file; parts and bitmaps
    // keep their own texture.
    if (!texture.Name().ends_with(".svg") || sprite.rect.Size() != texture.Size())
        return {sprite.texture, sprite.Uv()};
    // Whole pages of art, such as the splash, would only lose detail in the atlas.
    if (std::max(texture.Size().x, texture.Size().y) > Atlas::kLargestArt)
        return {sprite.texture, sprite.Uv()};
    // The larger scale wins, so neither direction lacks pixels: 100 by 50 art shown at 200 by 50
    // is requested at 200 by 100, times the pixels per unit.
    const Vec2 scale = size / texture.Size();
    return Atlas::Shared().Art(texture.Name(), texture.Size() * std::max(scale.x, scale.y) * pixelsPerUnit_);
}

void Painter::DrawQuad(const TextureRegion& region, const Rect& rect, Color color)
{
    if (rect.width <= 0 || rect.height <= 0)
        return;
    const Color32 tint = Color32::From(color.WithAlpha(color.a * state_.opacity));
    polygon_.clear();
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        // Corners count from the bottom left but texture coordinates from the top, hence the
        // flipped y.
        const Vec2 uv = region.uv.Min() + region.uv.Size() * Vec2(corner.x, 1 - corner.y);
        polygon_.push_back({Vec3(rect.Min() + rect.Size() * corner, 0), uv, tint});
    }
    // Cuts are given in the object's space, so they have to come before the transform, and the
    // clip, in canvas space, after it.
    for (const Cut& cut : cuts_)
        Apply(cut);
    for (DrawVertex& vertex : polygon_)
        vertex.position = state_.localToCanvas * Vec4(vertex.position, 1);
    if (const std::optional<Rect>& clip = state_.clip)
        for (const Cut& cut :
             {Cut{clip->Min(), {1, 0}}, {clip->Min(), {0, 1}}, {clip->Max(), {-1, 0}}, {clip->Max(), {0, -1}}})
            Apply(cut);

    if (region.texture != batch_.texture) {
        // A batch has a single texture, so what was gathered with the old one goes out first,
        // which also keeps the drawing order.
        Flush();
        batch_.texture = region.texture;
    }
    const int first = static_cast<int>(vertices_.size());
    for (const DrawVertex& vertex : polygon_)
        vertices_.push_back({canvasToWorld_ * Vec4(vertex.position, 1), vertex.uv, tint});
    // A fan around the first corner, which suits the convex polygon that cutting leaves: five
    // corners give 0-1-2, 0-2-3 and 0-3-4. A quad cut away entirely adds nothing.
    for (int i = first + 2; i < static_cast<int>(vertices_.size()); ++i)
        indices_.insert(indices_.end(), {first, i - 1, i});
}

void Painter::DrawSolid(const Rect& rect, Color color)
{
    DrawQuad(Atlas::Shared().Solid(), rect, color);
}

void Painter::DrawArt(const std::string& path, const Rect& rect, Color color)
{
    DrawQuad(Atlas::Shared().Art(path, rect.Size() * pixelsPerUnit_), rect, color);
}

void Painter::DrawGlyph(const GlyphStyle& style, Vec2 pen, Color color)
{
    const int pixelSize = std::max(1, RoundToInt(style.size * pixelsPerUnit_));
    // Undoes the rounding to whole pixels, so the character keeps its exact size: 20 units at 1.33
    // pixels each are drawn with 27 pixels of 20/27 units.
    const float unitsPerPixel = style.size / static_cast<float>(pixelSize);
    const Atlas::Glyph glyph =
        Atlas::Shared().GlyphOf(style.weight, style.code, pixelSize, style.outline * pixelsPerUnit_);
    DrawQuad(glyph.region,
             Rect::FromMinMax(pen + glyph.box.Min() * unitsPerPixel, pen + glyph.box.Max() * unitsPerPixel), color);
}

void Painter::Flush()
{
    if (!indices_.empty())
        list_.Add(batch_, vertices_, indices_);
    vertices_.clear();
    indices_.clear();
}

void Painter::Apply(const Cut& cut)
{
    const auto side = [&](const DrawVertex& vertex) { return glm::dot(Vec2(vertex.position) - cut.point, cut.normal); };
    if (std::ranges::all_of(polygon_, [&](const DrawVertex& vertex) { return side(vertex) >= 0; }))
        return;
    const std::vector<DrawVertex> whole = std::exchange(polygon_, {});
    for (size_t i = 0; i < whole.size(); ++i) {
        const DrawVertex& from = whole[i];
        const DrawVertex& to = whole[(i + 1) % whole.size()];
        if (side(from) >= 0)
            polygon_.push_back(from);
        if ((side(from) >= 0) != (side(to) >= 0)) {
            // The share of the edge before the line: distances of 3 and -1 give 0.75. Position and
            // texture coordinates are mixed alike, so the picture is trimmed, not squeezed.
            const float t = side(from) / (side(from) - side(to));
            polygon_.push_back({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t), from.color});
        }
    }
}

} // namespace platform
