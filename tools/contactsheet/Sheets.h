#pragma once

#include "platform/render/Image.h"

namespace tools {

/// One picture of a part of the game's art. It is drawn in a process of its own, in which nothing has started yet:
/// call `content::Install()`, or open a `Session` to play the game.
struct Sheet {
    std::string_view name;
    platform::Image (*draw)();
    /// As a JPG. The sheets are kept in the repository, and so are kept small.
    int quality = 60;
};

const std::vector<Sheet>& AllSheets();

} // namespace tools
