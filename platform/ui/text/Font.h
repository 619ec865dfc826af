#pragma once

#include "platform/render/Image.h"

#include <map>
#include <memory>

namespace platform {

enum class FontWeight { SemiBold, ExtraBold };

/// A white character, and where its top-left corner lies from the pen, in pixels with y up.
struct GlyphImage {
    Image image;
    Vec2 offset{0};
};

/// One weight of the interface's typeface. Measures are in font sizes and need no display.
class Font {
public:
    /// Throws an `AssetError` when the font file is missing or broken.
    static Font& Get(FontWeight weight);
    ~Font();

    float Advance(char32_t code);
    float Kerning(char32_t left, char32_t right);
    float CapHeight() const { return capHeight_; }

    /// With an outline, the character is fattened by that many pixels all round.
    GlyphImage Rasterize(char32_t code, int pixelSize, float outlinePixels);

private:
    class Face;

    explicit Font(const std::string& path);

    /// Stays at one large size, so that text is laid out alike on every screen.
    std::unique_ptr<Face> measuring_;
    std::unique_ptr<Face> drawing_;
    float capHeight_ = 0;
    std::map<char32_t, float> advances_;
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

} // namespace platform
