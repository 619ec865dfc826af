#include "platform/ui/draw/Atlas.h"

#include "platform/core/Log.h"

namespace platform {
namespace {

/// The first texture is small, because the first frame has to wait for it.
constexpr int kFirstSide = 1024;
constexpr int kSide = 2048;
constexpr int kGutter = 1;
constexpr int kLargestGlyph = 400;
/// Sizes are rounded up to this, so that near-equal ones share an entry.
constexpr int kSizeStep = 4;

int RoundedUp(float pixels)
{
    return std::max(1, static_cast<int>(std::ceil(pixels / kSizeStep))) * kSizeStep;
}

/// Repeats the edge pixels outwards, so that filtering never reads a neighbour in the atlas.
Image WithGutter(const Image& image)
{
    Image padded(image.width + 2 * kGutter, image.height + 2 * kGutter);
    for (int y = 0; y < padded.height; ++y)
        for (int x = 0; x < padded.width; ++x)
            padded.At(x, y) = image.At(Clamp(x - kGutter, 0, image.width - 1), Clamp(y - kGutter, 0, image.height - 1));
    return padded;
}

/// One clear pixel all round gives a character's outermost pixels their soft edge.
Image WithMargin(const Image& image)
{
    Image padded(image.width + 2, image.height + 2, Color::White().WithAlpha(0));
    padded.Paste(image, 1, 1);
    return padded;
}

} // namespace

Atlas& Atlas::Shared()
{
    static Atlas atlas;
    return atlas;
}

TextureRegion Atlas::Art(const std::string& path, Vec2 pixelSize)
{
    pixelSize *= std::min(1.0f, kLargestArt / std::max(pixelSize.x, pixelSize.y));
    const std::tuple key(path, RoundedUp(pixelSize.x), RoundedUp(pixelSize.y));
    if (const auto found = art_.find(key); found != art_.end())
        return found->second;
    // A broken file is reported once and leaves a gap; the rest of its canvas is still drawn.
    Image image(1, 1);
    Guarded([&] { image = Image::Load(path, Vec2(std::get<1>(key), std::get<2>(key))); });
    const TextureRegion region = Insert(image);
    return art_[key] = region;
}

Atlas::Glyph Atlas::GlyphOf(FontWeight weight, char32_t code, int pixelSize, float outlinePixels)
{
    const std::tuple key(weight, code, pixelSize, RoundToInt(outlinePixels * 2));
    if (const auto found = glyphs_.find(key); found != glyphs_.end())
        return found->second;

    const float stretch = std::max(1.0f, static_cast<float>(pixelSize) / kLargestGlyph);
    const GlyphImage drawn =
        Font::Get(weight).Rasterize(code, std::min(pixelSize, kLargestGlyph), outlinePixels / stretch);
    Glyph glyph;
    if (!drawn.image.pixels.empty()) {
        const Image image = WithMargin(drawn.image);
        const Vec2 corner = drawn.offset + Vec2(-1, 1 - image.height);
        glyph = {Insert(image),
                 Rect::FromMinMax(corner * stretch, (corner + Vec2(image.width, image.height)) * stretch)};
    }
    return glyphs_[key] = glyph;
}

TextureRegion Atlas::Solid()
{
    if (!solid_)
        solid_ = Insert(Image(1, 1, Color::White()));
    return *solid_;
}

TextureRegion Atlas::Insert(const Image& image)
{
    if (!texture_)
        StartOver();
    const Image padded = WithGutter(image);
    const auto suits = [&](const Shelf& shelf) {
        return shelf.used + padded.width <= texture_->Width() && padded.height <= shelf.height &&
               shelf.height <= padded.height * 3 / 2 + 8;
    };
    auto shelf = std::ranges::find_if(shelves_, suits);
    if (shelf == shelves_.end()) {
        const int height = (padded.height + 7) / 8 * 8;
        if (!shelves_.empty() && shelves_.back().top + shelves_.back().height + height > texture_->Height())
            StartOver();
        const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
        shelf = shelves_.insert(shelves_.end(), {top, height, 0});
    }

    texture_->Paste(padded, shelf->used, shelf->top);
    const Vec2 corner(shelf->used + kGutter, shelf->top + kGutter);
    shelf->used += padded.width;
    const Vec2 size = texture_->Size();
    return {texture_, Rect::FromMinMax(corner / size, (corner + Vec2(image.width, image.height)) / size)};
}

void Atlas::StartOver()
{
    // What this frame has drawn already keeps the old texture alive.
    const int side = texture_ ? kSide : kFirstSide;
    texture_ = Texture::Make(Image(side, side));
    shelves_.clear();
    art_.clear();
    glyphs_.clear();
    solid_.reset();
}

} // namespace platform
