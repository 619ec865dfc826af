#include "platform/ui/text/Font.h"

#include "platform/storage/DataNode.h"
#include "platform/storage/Files.h"

#include <SDL_ttf.h>

namespace platform {
namespace {

constexpr int kMeasuringSize = 500;
/// Characters are drawn this much larger and averaged down, which gives outlines of fractional width.
constexpr int kOversampling = 2;
constexpr Color kNoInk{1, 1, 1, 0};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The smallest block of a 32-bit surface that holds every pixel with some alpha.
SDL_Rect InkBounds(const SDL_Surface& surface)
{
    SDL_Rect bounds{};
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / 4;
        int first = 0;
        int end = surface.w;
        while (first < end && row[first] >> 24 == 0)
            ++first;
        while (end > first && row[end - 1] >> 24 == 0)
            --end;
        const SDL_Rect run{first, y, end - first, 1};
        SDL_UnionRect(&bounds, &run, &bounds);
    }
    return bounds;
}

/// Averages a block of a white surface down by `kOversampling`.
Image Downsampled(const SDL_Surface& surface, const SDL_Rect& block)
{
    Image image((block.w + kOversampling - 1) / kOversampling, (block.h + kOversampling - 1) / kOversampling, kNoInk);
    std::vector<int> sums(image.pixels.size());
    for (int y = 0; y < block.h; ++y) {
        const auto* row = static_cast<const Uint32*>(surface.pixels) + (block.y + y) * surface.pitch / 4 + block.x;
        for (int x = 0; x < block.w; ++x)
            sums[y / kOversampling * image.width + x / kOversampling] += row[x] >> 24;
    }
    for (size_t i = 0; i < sums.size(); ++i)
        image.pixels[i].a = sums[i] / (kOversampling * kOversampling);
    return image;
}

/// Opens the font library for as long as any font lives.
struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
};

} // namespace

class Font::Face {
public:
    explicit Face(const std::string& path) : font_(TTF_OpenFont(Files::AssetPath(path).c_str(), kMeasuringSize))
    {
        if (!font_)
            throw AssetError(fmt::format("{}: cannot be read as a font", path));
        TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    ~Face() { TTF_CloseFont(font_); }

    struct Metrics {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    };

    Metrics MetricsOf(char32_t code) const
    {
        Metrics m;
        TTF_GlyphMetrics32(font_, code, &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance);
        return m;
    }

    /// The shaped width of `text` between two bars, which hide the bearings of its first and last character.
    int FencedWidth(std::u16string_view text) const
    {
        std::vector<Uint16> fenced{'|'};
        fenced.insert(fenced.end(), text.begin(), text.end());
        fenced.insert(fenced.end(), {'|', 0});
        int width = 0;
        TTF_SizeUNICODE(font_, fenced.data(), &width, nullptr);
        return width;
    }

    Surface Render(char32_t code, int size, int outline)
    {
        if (std::exchange(size_, size) != size)
            TTF_SetFontSize(font_, size);
        TTF_SetFontOutline(font_, outline);
        return {TTF_RenderGlyph32_Blended(font_, code, {255, 255, 255, 255}), &SDL_FreeSurface};
    }

private:
    Library library_;
    TTF_Font* font_;
    int size_ = kMeasuringSize;
};

Font& Font::Get(FontWeight weight)
{
    if (weight == FontWeight::SemiBold) {
        static Font semiBold("fonts/LeagueSpartan-SemiBold.otf");
        return semiBold;
    }
    static Font extraBold("fonts/LeagueSpartan-ExtraBold.otf");
    return extraBold;
}

Font::Font(const std::string& path) : measuring_(std::make_unique<Face>(path)), drawing_(std::make_unique<Face>(path))
{
    capHeight_ = static_cast<float>(measuring_->MetricsOf(U'H').maxY) / kMeasuringSize;
}

Font::~Font() = default;

float Font::Advance(char32_t code)
{
    const auto [entry, isNew] = advances_.try_emplace(code);
    if (isNew)
        entry->second = static_cast<float>(measuring_->MetricsOf(code).advance) / kMeasuringSize;
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right)
{
    const auto isKerned = [](char32_t code) { return code > U' ' && code < 0xD800; };
    // After an "f" the shaper may form a ligature, which says nothing about two separate letters.
    if (!isKerned(left) || !isKerned(right) || left == U'f')
        return 0;
    const auto [entry, isNew] = kernings_.try_emplace({left, right});
    if (isNew) {
        // The typeface keeps its pairs in a table that only the shaper reads, so they are measured.
        const std::u16string pair{static_cast<char16_t>(left), static_cast<char16_t>(right)};
        const int apart = measuring_->FencedWidth(pair.substr(0, 1)) + measuring_->FencedWidth(pair.substr(1)) -
                          measuring_->FencedWidth({});
        entry->second = static_cast<float>(measuring_->FencedWidth(pair) - apart) / kMeasuringSize;
    }
    return entry->second;
}

GlyphImage Font::Rasterize(char32_t code, int pixelSize, float outlinePixels)
{
    const Surface surface =
        drawing_->Render(code, pixelSize * kOversampling, RoundToInt(outlinePixels * kOversampling));
    const SDL_Rect ink = surface ? InkBounds(*surface) : SDL_Rect{};
    if (SDL_RectEmpty(&ink))
        return {};

    // An outline grows evenly, so outlined or not, the ink is centred where the measures put the character.
    const Face::Metrics box = measuring_->MetricsOf(code);
    const Vec2 center = Vec2(box.minX + box.maxX, box.minY + box.maxY) * (0.5f * pixelSize / kMeasuringSize);
    return {Downsampled(*surface, ink), center + Vec2(-ink.w, ink.h) * (0.5f / kOversampling)};
}

} // namespace platform
