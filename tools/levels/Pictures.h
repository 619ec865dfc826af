#pragma once

#include "tools/levels/Explore.h"
#include "tools/levels/Jobs.h"
#include "tools/levels/Trial.h"

#include "platform/render/Image.h"

#include <filesystem>

// Each of the three plays the level, so it has to be a job of its own.
namespace tools {

/// The whole level twice: as it starts, with a grid and the strokes of its solution, and as it ends, with the
/// prisoners' paths and the seconds along them. Explored routes add a third picture: the level as it starts, with
/// each route's legs as aimed (thin and white) and as dug (in colour), and a red dot with the route's number where
/// it stalled.
JobResult DrawLevel(const std::filesystem::path& level, const std::filesystem::path& picture,
                    const std::vector<Route>& routes = {});

/// The level as it starts, small, with the prisoners' paths and its number.
JobResult DrawThumbnail(const std::filesystem::path& level, const std::filesystem::path& picture);

/// What the player sees in the campaign, banner and all, at these seconds from the start of the solution; by default
/// the first view and a quarter, half and three quarters of the way to the win.
JobResult DrawFrames(const std::filesystem::path& level, const std::filesystem::path& picture,
                     std::vector<float> seconds, ScreenSize size = {});

/// The first view at rest that the player gets in the campaign, banner and all, once the solution's first stroke has
/// begun; or, if the view never rests, the one after the first seconds.
JobResult DrawOpening(const std::filesystem::path& level, const std::filesystem::path& picture, ScreenSize size);

/// The start screen over the level as the campaign shows it before the first touch, and in words what it hides of
/// what matters (see `HiddenByStartScreen`), one a line; it passes when it hides nothing.
JobResult DrawStartScreen(const std::filesystem::path& level, const std::filesystem::path& picture, ScreenSize size);

/// The images side by side, in rows of at most `columns`.
platform::Image Tile(const std::vector<platform::Image>& images, int columns);

} // namespace tools
