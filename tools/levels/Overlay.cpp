/*
 * Collects shapes as SVG text and rasterises them together when they are drawn on an image.
 * Positions turn into pixels as a shape is added, and later shapes lie over earlier ones. Drawing
 * leaves the shapes in place, so an overlay can be copied, extended and drawn again.
 */
#include "tools/levels/Overlay.h"

using namespace platform;

namespace tools {
namespace {

constexpr std::string_view kEdge = "#1c1630";

/// The strokes of a digit or the minus sign, in a box 4 wide and 8 tall.
std::string_view Glyph(char character)
{
    constexpr std::array<std::string_view, 10> kDigits{
        "M1 0H3L4 1V7L3 8H1L0 7V1Z",        "M1 1L2.5 0V8", "M0 1L1 0H3L4 1V3L0 8H4",
        "M0 0H4L2 3L4 4.5V7L3 8H0",         "M3 8V0L0 6H4", "M4 0H0V3H3L4 4V7L3 8H0",
        "M3 0L0 4V7L1 8H3L4 7V4.5L3 3.5H1", "M0 0H4L1 8",   "M1 0H3L4 1V2.5L0 5V7L1 8H3L4 7V5L0 2.5V1Z",
        "M1 8L4 4V1L3 0H1L0 1V3.5L1 4.5H3",
    };
    // Any character but a digit or the minus sign makes at() throw.
    return character == '-' ? "M1 4H4" : kDigits.at(character - '0');
}

} // namespace

Vec2 Overlay::ToPixels(Vec2 point) const
{
    // World y grows upwards and pixel y downwards from the top of the area: with the top at 6 and
    // 20 pixels to a unit, y 0 lands on row 120.
    return Vec2(point.x - area_.x, area_.Max().y - point.y) * pixelsPerUnit_;
}

void Overlay::Line(std::span<const Vec2> points, std::string_view color, float width, float opacity)
{
    std::string list;
    for (const Vec2 point : points)
        list += fmt::format("{:.1f},{:.1f} ", ToPixels(point).x, ToPixels(point).y);
    // Sets no fill of its own: the group in DrawOn supplies "none", without which the polyline
    // would be filled as a shape.
    shapes_ += fmt::format(R"(<polyline points="{}" stroke="{}" stroke-width="{}" opacity="{}"/>)", list, color, width,
                           opacity);
}

void Overlay::Dot(Vec2 centre, float radius, std::string_view color)
{
    const Vec2 pixel = ToPixels(centre);
    shapes_ += fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="{}" stroke="{}"/>)", pixel.x, pixel.y, radius, color,
                           kEdge);
}

void Overlay::Number(Vec2 centre, int number, std::string_view color, float height)
{
    const std::string text = std::to_string(number);
    const float scale = height / 8;
    const float advance = 6.5f * scale;
    // A glyph is 4 wide and advances 6.5, so the last one's gap of 2.5 is taken off before
    // centring. "12" at height 16 has scale 2 and advance 13, and so is 26 - 5 = 21 pixels wide.
    const Vec2 corner = ToPixels(centre) - Vec2(advance * text.size() - 2.5f * scale, height) / 2.0f;
    // The edges of all digits go down before any ink, so that no digit's edge covers its
    // neighbour.
    for (const auto& [ink, width] : {std::pair(kEdge, 3.6f), std::pair(color, 1.4f)})
        for (size_t i = 0; i < text.size(); ++i)
            shapes_ += fmt::format(
                R"svg(<path d="{}" transform="translate({} {}) scale({})" stroke="{}" stroke-width="{}"/>)svg",
                Glyph(text[i]), corner.x + i * advance, corner.y, scale, ink, width);
}

void Overlay::DrawOn(Image& image) const
{
    const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)"
                                        R"(<g fill="none" stroke-linecap="round" stroke-linejoin="round">{}</g></svg>)",
                                        image.width, image.height, shapes_);
    image.Blend(Image::Decode(svg).value(), 0, 0);
}

} // namespace tools
