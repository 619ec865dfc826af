#pragma once

#include "platform/math/Color.h"
#include "platform/math/Math.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// RGBA pixels, alpha not premultiplied. Pixel and texture coordinates start at the top-left corner.
struct Image {
    int width = 0;
    int height = 0;
    /// Row after row, from the top.
    std::vector<Color32> pixels;

    Image() = default;
    Image(int width, int height, Color fill = Color::Clear());

    /// From the bytes of a PNG, JPG or SVG file; nothing when they are none of these. An SVG is drawn to fit `svgSize`
    /// pixels, or at its own size when that is zero.
    static std::optional<Image> Decode(std::string_view bytes, Vec2 svgSize = {});
    /// A shipped file (see `Files::AssetPath`). Throws an `AssetError` that names it.
    static Image Load(const std::filesystem::path& path, Vec2 svgSize = {});

    std::string EncodePng() const;
    std::string EncodeJpg(int quality) const;
    /// Writes a JPG for the extension ".jpg" and a PNG otherwise. Throws `std::system_error`.
    void Save(const std::filesystem::path& file) const;

    Color32& At(int x, int y) { return pixels[y * width + x]; }
    Color32 At(int x, int y) const { return pixels[y * width + x]; }
    /// Replaces pixels with those of `source`; what falls outside is dropped.
    void Paste(const Image& source, int x, int y);
    /// Lays `source` over this image by its alpha.
    void Blend(const Image& source, int x, int y);
    /// Averages the pixels that each new one covers.
    Image Resized(int newWidth, int newHeight) const;
};

} // namespace platform
