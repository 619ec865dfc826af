#pragma once

#include "platform/math/Geometry.h"

namespace platform {

enum class ScreenOrientation { Portrait, Landscape };

/// The game's view in pixels, without the window's letterbox. Its origin is the bottom-left corner.
class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static Vec2 Size() { return {width_, height_}; }
    /// Width over height.
    static float Aspect() { return Size().x / Size().y; }
    static Rect SafeArea() { return Rect::FromMinMax({0, 0}, Size()); }
    /// As on a phone whose screen is 2.6 inches wide.
    static float Dpi() { return Size().x / 2.6f; }

    static void SetSize(int width, int height)
    {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
};

} // namespace platform
