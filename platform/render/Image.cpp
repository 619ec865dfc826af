/*
 * Moves pictures between files, memory and plain RGBA pixels, with SDL_image doing the reading and
 * writing of formats. Whatever is decoded is converted to one pixel layout, so the pixel
 * operations handle a single case. Pasting and blending share one clipped loop. Blending and
 * resizing work on premultiplied colours and convert back to straight alpha at the end.
 */
#include "platform/render/Image.h"

#include "platform/storage/DataNode.h"
#include "platform/storage/Files.h"

#include <SDL_image.h>

#include <cstring>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The deleter is a function pointer and has to be passed along each time; unique_ptr does not call
// it for a null surface.
Surface Own(SDL_Surface* surface)
{
    return {surface, SDL_FreeSurface};
}

/// Runs one of SDL_image's writers into memory.
template <class Writer>
std::string Encode(const Image& image, Writer write)
{
    // The surface borrows the image's pixels instead of copying them, with rows packed at four
    // bytes a pixel.
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(image.pixels.data()), image.width, image.height, 32,
                                               image.width * 4, SDL_PIXELFORMAT_RGBA32));
    // Room for the headers, and for noise, which grows when it is encoded.
    std::string bytes(image.pixels.size() * 8 + 4096, '\0');
    // The memory stream cannot grow, so the buffer is sized up front: 100 by 100 pixels get 84096
    // bytes, over twice their raw 40000.
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!surface || !stream || write(surface.get(), stream.get()) != 0)
        throw std::runtime_error(fmt::format("Cannot encode an image: {}", SDL_GetError()));
    // After writing, the stream's position is the length of the encoded file; the rest of the
    // buffer is cut off.
    bytes.resize(SDL_RWtell(stream.get()));
    bytes.shrink_to_fit();
    return bytes;
}

Vec4 Premultiplied(Color32 pixel)
{
    const Color color = pixel.ToColor();
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

Color32 Straight(Vec4 color)
{
    // Without alpha there is no colour to recover, and the division would be by zero.
    if (color.a <= 0)
        return {0, 0, 0, 0};
    return Color32::From({color.r / color.a, color.g / color.a, color.b / color.a, color.a});
}

// Calls `combine` for each pair of pixels that lie on top of each other. The loop bounds do the
// clipping: a source 10 wide at left -3 on a target 5 wide runs x from 3 to 7, which hits target
// columns 0 to 4.
template <class Combine>
void Overlay(Image& target, const Image& source, int left, int top, Combine combine)
{
    for (int y = std::max(0, -top); y < std::min(source.height, target.height - top); ++y)
        for (int x = std::max(0, -left); x < std::min(source.width, target.width - left); ++x)
            combine(target.At(left + x, top + y), source.At(x, y));
}

} // namespace

// The cast comes before the multiplication, so that the pixel count is not computed in int.
Image::Image(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, Color32::From(fill))
{}

std::optional<Image> Image::Decode(std::string_view bytes, Vec2 svgSize)
{
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream)
        return std::nullopt;
    Surface decoded = Own(nullptr);
    // The probes put the stream back where it was, so the reader starts at the beginning. The 0
    // leaves closing to `stream`.
    if (IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))
        decoded = Own(IMG_Load_RW(stream.get(), 0));
    // The SVG reader would draw what it finds of a file that was cut short, and call that a success.
    else if (IMG_isSVG(stream.get()) && bytes.rfind("</svg>") != bytes.npos)
        decoded = Own(IMG_LoadSizedSVG_RW(stream.get(), RoundToInt(svgSize.x), RoundToInt(svgSize.y)));
    // A failed load passes its null on, and one check then covers both steps.
    const Surface rgba = Own(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0)
        return std::nullopt;

    Image image(rgba->w, rgba->h);
    // Copied row by row, because a surface may pad its rows, making the pitch larger than four
    // bytes a pixel.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch, image.width * 4);
    return image;
}

Image Image::Load(const std::filesystem::path& path, Vec2 svgSize)
{
    const auto bytes = Files::Read(path.is_absolute() ? path : Files::AssetPath(path));
    if (!bytes)
        throw AssetError(fmt::format("{}: cannot be read", path.string()));
    auto image = Decode(*bytes, svgSize);
    if (!image)
        throw AssetError(fmt::format("{}: is not a PNG, JPG or SVG image", path.string()));
    return std::move(*image);
}

std::string Image::EncodePng() const
{
    // The 0 keeps the stream open, since `Encode` still asks it for its position and closes it
    // afterwards.
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

std::string Image::EncodeJpg(int quality) const
{
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 0, quality); });
}

void Image::Save(const std::filesystem::path& file) const
{
    Files::WriteAtomically(std::filesystem::absolute(file), file.extension() == ".jpg" ? EncodeJpg(88) : EncodePng());
}

void Image::Paste(const Image& source, int x, int y)
{
    Overlay(*this, source, x, y, [](Color32& below, Color32 above) { below = above; });
}

void Image::Blend(const Image& source, int x, int y)
{
    // Half-opaque white over opaque black gives 0.5 + 0 * 0.5 for each colour and 0.5 + 1 * 0.5
    // for alpha, an opaque mid-grey.
    Overlay(*this, source, x, y, [](Color32& below, Color32 above) {
        const Vec4 top = Premultiplied(above);
        below = Straight(top + Premultiplied(below) * (1 - top.a));
    });
}

Image Image::Resized(int newWidth, int newHeight) const
{
    Image resized(newWidth, newHeight);
    // There is nothing to average, so the result stays transparent at the new size.
    if (pixels.empty())
        return resized;
    for (int y = 0; y < newHeight; ++y) {
        // Shrinking 5 rows to 2 averages rows 0 to 1, then 2 to 4, without gap or overlap. When
        // enlarging, the range could be empty, so the max keeps one row in it: 2 rows to 4 read 0,
        // 0, 1, 1.
        const int top = y * height / newHeight;
        const int bottom = std::max(top + 1, (y + 1) * height / newHeight);
        for (int x = 0; x < newWidth; ++x) {
            const int left = x * width / newWidth;
            const int right = std::max(left + 1, (x + 1) * width / newWidth);
            Vec4 sum(0);
            // Premultiplied, so that the hidden colour of transparent pixels does not tint the
            // average.
            for (int row = top; row < bottom; ++row)
                for (int column = left; column < right; ++column)
                    sum += Premultiplied(At(column, row));
            resized.At(x, y) = Straight(sum / static_cast<float>((bottom - top) * (right - left)));
        }
    }
    return resized;
}

} // namespace platform
