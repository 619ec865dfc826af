#pragma once

#include "platform/math/Geometry.h"
#include "platform/render/Texture.h"
#include "platform/ui/text/Font.h"

#include <map>

namespace platform {

/// A rectangle of a texture, in texture coordinates (from the top-left corner).
struct TextureRegion {
    TexturePtr texture;
    Rect uv;

    /// The part given in fractions from the picture's bottom-left corner.
    TextureRegion Part(const Rect& part) const
    {
        return {texture,
                {uv.x + uv.width * part.x, uv.y + uv.height * (1 - part.Max().y), uv.width * part.width,
                 uv.height * part.height}};
    }
};

/// Holds the interface's art and characters, each at the size it is shown, in one texture, so that a whole canvas
/// is one draw call. When that is full it starts over with an empty one.
class Atlas {
public:
    struct Glyph {
        TextureRegion region;
        /// In pixels from the pen.
        Rect box;
    };

    /// In pixels. Art shown larger than this is soft (rays, glows) and is stretched.
    static constexpr float kLargestArt = 640;

    static Atlas& Shared();

    /// The SVG asset at `path`, at least `pixelSize` large where that is reasonable.
    TextureRegion Art(const std::string& path, Vec2 pixelSize);
    Glyph GlyphOf(FontWeight weight, char32_t code, int pixelSize, float outlinePixels);
    /// Plain white.
    TextureRegion Solid();

private:
    TextureRegion Insert(const Image& image);
    void StartOver();

    TexturePtr texture_;
    // Images are set on shelves from left to right, and the shelves from the top down.
    struct Shelf {
        int top = 0, height = 0, used = 0;
    };
    std::vector<Shelf> shelves_;
    std::map<std::tuple<std::string, int, int>, TextureRegion> art_;
    std::map<std::tuple<FontWeight, char32_t, int, int>, Glyph> glyphs_;
    std::optional<TextureRegion> solid_;
};

} // namespace platform
