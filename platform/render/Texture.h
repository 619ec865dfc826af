#pragma once

#include "platform/core/Object.h"
#include "platform/render/Image.h"

#include <functional>
#include <memory>

namespace platform {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class TextureWrap { Clamp, Repeat };

/// An image that can be drawn. It reaches the graphics device only when a frame first shows it.
class Texture final : public Asset {
public:
    using Painter = std::function<Image()>;

    /// The rows from `first` up to but without `end`.
    struct Rows {
        int first = 0, end = 0;
    };

    explicit Texture(Image image);
    /// A texture of known size whose pixels are painted when they are first needed.
    Texture(int width, int height, Painter painter);

    static TexturePtr Make(Image image) { return std::make_shared<Texture>(std::move(image)); }
    /// A shipped PNG, JPG or SVG file, with mip levels, shared among its users. Throws an `AssetError`.
    static TexturePtr Load(const std::string& path, Vec2 svgSize = {});
    /// A white disc that fades towards its rim.
    static const TexturePtr& SoftDisc();

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {width_, height_}; }

    const Image& Pixels();
    bool IsPainted() const { return !painter_; }
    /// Takes the size of `image`.
    void SetPixels(Image image);
    /// Replaces a block of pixels; only its rows are uploaded again.
    void Paste(const Image& block, int x, int y);
    /// `SetPixels` from the bytes of an image file. False, with nothing changed, when they cannot be decoded.
    bool Decode(std::string_view bytes);

    /// For the graphics device: the rows changed since the last call.
    Rows TakeChangedRows();

    TextureWrap wrap = TextureWrap::Clamp;
    /// Keeps the picture smooth when it is drawn at less than half its size.
    bool mipmaps = false;
    /// Takes about a frame to paint, and may be missed for a few; see `DrawList::PostponeSlowTextures`.
    bool isSlowToPaint = false;

private:
    int width_;
    int height_;
    Image image_;
    Painter painter_;
    Rows changed_;
};

} // namespace platform
