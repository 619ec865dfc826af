/*
 * Keeps an image together with the rows that have changed since they were last taken. A texture
 * starts with its pixels, or with a size and a painter that the first call of `Pixels` runs.
 * Changes go through `SetPixels` or `Paste`, which record their rows for `TakeChangedRows`. Loaded
 * files stay in a static map for the rest of the process.
 */
#include "platform/render/Texture.h"

#include "platform/storage/Files.h"

#include <map>

namespace platform {
namespace {

/// The size that the root element of an SVG file states in plain numbers, or zero.
Vec2 DeclaredSize(const std::string& path)
{
    const std::string text = path.ends_with(".svg") ? Files::Read(Files::AssetPath(path)).value_or("") : "";
    const size_t start = text.find("<svg");
    if (start == std::string::npos)
        return {};
    const std::string root = text.substr(start, text.find('>', start) - start);
    // Counts a number only if the closing quote follows at once: "64" gives 64, but "64px" and
    // "100%" give 0. The leading space in `opening` keeps "stroke-width" from matching.
    const auto attribute = [&](std::string_view opening) {
        const size_t at = root.find(opening);
        char* end = nullptr;
        const float value = at == std::string::npos ? 0 : std::strtof(root.c_str() + at + opening.size(), &end);
        return end && *end == '"' ? value : 0;
    };
    return {attribute(" width=\""), attribute(" height=\"")};
}

/// Drawing an SVG is slow, so it is put off until the texture is shown whenever its size can be told without.
TexturePtr LoadFile(const std::string& path, Vec2 svgSize)
{
    const Vec2 declared = DeclaredSize(path);
    if (declared.x <= 0 || declared.y <= 0 || (svgSize.x > 0) != (svgSize.y > 0))
        return Texture::Make(Image::Load(path, svgSize));
    // The smaller zoom keeps the proportions: 100 x 50 asked to fit 200 x 200 has zooms 2 and 4,
    // and becomes 200 x 100. This has to agree with the image painted later, whose size
    // `SetPixels` takes over.
    const Vec2 zooms = svgSize.x > 0 ? glm::round(svgSize) / declared : Vec2(1);
    const glm::ivec2 size = glm::ceil(declared * std::min(zooms.x, zooms.y));
    return std::make_shared<Texture>(size.x, size.y, [=] { return Image::Load(path, svgSize); });
}

} // namespace

Texture::Texture(Image image)
{
    SetPixels(std::move(image));
}

Texture::Texture(int width, int height, Painter painter) : width_(width), height_(height), painter_(std::move(painter))
{}

TexturePtr Texture::Load(const std::string& path, Vec2 svgSize)
{
    static std::map<std::tuple<std::string, float, float>, TexturePtr> loaded;
    // If loading throws, the entry stays null and the next call tries again. The size is part of
    // the key, so one SVG at two sizes makes two textures.
    TexturePtr& texture = loaded[{path, svgSize.x, svgSize.y}];
    if (!texture) {
        texture = LoadFile(path, svgSize);
        texture->SetName(path);
        texture->mipmaps = true;
    }
    return texture;
}

const TexturePtr& Texture::SoftDisc()
{
    constexpr int kSize = 64;
    static const auto disc = std::make_shared<Texture>(kSize, kSize, [] {
        Image image(kSize, kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // The distance of the pixel's centre from the middle, where 1 is the rim. The disc
                // is opaque up to 0.3 and gone at 1.
                const float radius = glm::length((Vec2(x, y) + 0.5f) / (kSize / 2.0f) - 1.0f);
                image.At(x, y) = Color32::From(Color::White().WithAlpha(1 - glm::smoothstep(0.3f, 1.0f, radius)));
            }
        }
        return image;
    });
    return disc;
}

const Image& Texture::Pixels()
{
    if (painter_) {
        // A painter that throws leaves a clear texture, and is not asked again every frame.
        const Painter painter = std::exchange(painter_, nullptr);
        try {
            SetPixels(painter());
        } catch (...) {
            SetPixels(Image(width_, height_));
            throw;
        }
    }
    return image_;
}

void Texture::SetPixels(Image image)
{
    // A painter still waiting would otherwise overwrite these pixels later.
    painter_ = nullptr;
    image_ = std::move(image);
    width_ = image_.width;
    height_ = image_.height;
    changed_ = {0, height_};
}

void Texture::Paste(const Image& block, int x, int y)
{
    // Paints first, or a waiting painter would later wipe out the block.
    Pixels();
    image_.Paste(block, x, y);
    const Rows pasted{Clamp(y, 0, height_), Clamp(y + block.height, 0, height_)};
    // An empty range is replaced, since joining it would stretch the result to row 0. Otherwise
    // one range covers both: rows 2 to 5 and 10 to 12 become 2 to 12.
    if (changed_.first == changed_.end)
        changed_ = pasted;
    else
        changed_ = {std::min(changed_.first, pasted.first), std::max(changed_.end, pasted.end)};
}

bool Texture::Decode(std::string_view bytes)
{
    auto image = Image::Decode(bytes);
    if (image)
        SetPixels(std::move(*image));
    return image.has_value();
}

Texture::Rows Texture::TakeChangedRows()
{
    return std::exchange(changed_, {});
}

} // namespace platform
