#pragma once

#include "platform/math/Geometry.h"
#include "platform/render/Image.h"

#include <span>
#include <string>

namespace tools {

/// Lines and numbers to lay over a picture of a level. Positions are in world units, widths and sizes in pixels.
class Overlay {
public:
    /// `area` is what the picture shows.
    Overlay(const platform::Rect& area, float pixelsPerUnit) : area_(area), pixelsPerUnit_(pixelsPerUnit) {}

    void Line(std::span<const platform::Vec2> points, std::string_view color, float width, float opacity = 1);
    void Dot(platform::Vec2 centre, float radius, std::string_view color);
    /// Digits with a dark edge, centred on the point.
    void Number(platform::Vec2 centre, int number, std::string_view color, float height = 9);

    void DrawOn(platform::Image& image) const;

private:
    platform::Vec2 ToPixels(platform::Vec2 point) const;

    platform::Rect area_;
    float pixelsPerUnit_;
    std::string shapes_;
};

} // namespace tools
