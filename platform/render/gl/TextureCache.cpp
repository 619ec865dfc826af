/*
 * Keeps one GL texture per texture instance id in step with the pixels in memory. `Upload` fetches
 * the pixels, sends the rows that changed, renews the mip levels when needed and leaves the
 * texture bound with its sampling set. `Bind` only looks an entry up, so a texture has to be
 * uploaded before its first bind. `DropDead` and the destructor delete GL names, so they too need
 * the GL context to be current.
 */
#include "platform/render/gl/TextureCache.h"

#include "platform/core/Log.h"

namespace platform::gl {
namespace {

/// Rows go to the driver this many at a time, so that a large texture needs no second copy of itself.
constexpr int kRowsInABand = 32;

/// Filtering premultiplied pixels keeps clear ones from darkening the edges next to them.
Color32 Premultiplied(Color32 pixel)
{
    if (pixel.a == 0 || pixel.a == 255)
        return pixel.a == 0 ? Color32{0, 0, 0, 0} : pixel;
    // Adding 127 rounds to the nearest value: channel 201 at alpha 128 gives (25728 + 127) / 255 =
    // 101, where plain division gives 100.
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

void UploadRows(const Image& image, Texture::Rows rows)
{
    std::vector<Color32> band(kRowsInABand * image.width);
    for (int top = rows.first; top < rows.end; top += kRowsInABand) {
        // The last band may be shorter: rows 10 to 50 go as 32 rows from 10 and 8 rows from 42.
        const int height = std::min(kRowsInABand, rows.end - top);
        std::ranges::transform(std::span(image.pixels).subspan(top * image.width, height * image.width), band.begin(),
                               Premultiplied);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, image.width, height, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
}

void SetSampling(const Texture& texture, bool isPattern)
{
    // Patterns fill most of the screen, where reading two mip levels costs a software rasteriser dearly.
    const GLint betweenLevels = isPattern ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // A mipmap filter on a texture without its mip levels would make it incomplete, and it would
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps ? betweenLevels : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace

TextureCache::~TextureCache()
{
    for (const auto& [id, copy] : copies_)
        glDeleteTextures(1, &copy.name);
}

void TextureCache::Upload(Texture& texture, bool isPattern)
{
    // Painting may happen in this call and disturb the GL binding, so it comes before the bind
    // below and before the changed rows are taken.
    Guarded([&] { texture.Pixels(); });
    const Image& image = texture.Pixels();
    Texture::Rows rows = texture.TakeChangedRows();

    Copy& copy = copies_[texture.InstanceId()];
    if (copy.name == 0) {
        glGenTextures(1, &copy.name);
        copy.source = texture.Life();
    }
    glBindTexture(GL_TEXTURE_2D, copy.name);
    // A new entry is 0 by 0 and so gets its storage here. Fresh storage has undefined contents,
    // which is why all rows are sent, whatever was reported as changed.
    if (copy.width != image.width || copy.height != image.height) {
        copy.width = image.width;
        copy.height = image.height;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        rows = {0, image.height};
    }
    if (rows.first < rows.end) {
        UploadRows(image, rows);
        copy.hasMipmaps = false;
    }
    // The flag is touched only if the texture wants mipmaps, so switching them on later still
    // generates them once.
    if (texture.mipmaps && !std::exchange(copy.hasMipmaps, true))
        glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(texture, isPattern);
}

void TextureCache::Bind(const Texture& texture) const
{
    glBindTexture(GL_TEXTURE_2D, copies_.at(texture.InstanceId()).name);
}

void TextureCache::DropDead()
{
    std::erase_if(copies_, [](const auto& entry) {
        const Copy& copy = entry.second;
        // `Copy` does not free its GL name itself, so the name has to go before the entry does.
        if (copy.source.HasEnded())
            glDeleteTextures(1, &copy.name);
        return copy.source.HasEnded();
    });
}

} // namespace platform::gl
