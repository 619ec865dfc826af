#pragma once

#include "platform/math/Geometry.h"

namespace platform {

/// The largest centred portrait view, between 9:21 and 9:16, that fits a window of that many pixels.
inline Rect Letterbox(Vec2 window)
{
    const float width = std::max(1.0f, std::min(window.x, std::round(window.y * 9 / 16)));
    const float height = std::max(1.0f, std::min(window.y, std::round(width * 21 / 9)));
    return {std::floor((window.x - width) / 2), std::floor((window.y - height) / 2), width, height};
}

} // namespace platform
