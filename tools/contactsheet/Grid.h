#pragma once

#include "platform/render/Image.h"

namespace tools {

struct Cell {
    std::string caption;
    platform::Image picture;
};

inline constexpr platform::Color kSheetColor = platform::Color::Hex(0xdfe8f5);

/// Lays pictures out in rows, each over its caption, in cells the size of the largest.
platform::Image Grid(const std::vector<Cell>& cells, int columns);

/// Pictures side by side.
platform::Image Strip(const std::vector<platform::Image>& pictures);

} // namespace tools
