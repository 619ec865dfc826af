/*
 * Tours the game's screens at one of two heights and gathers a captioned, reduced screenshot of
 * each stop.
 */
#include "platform/render/Graphics.h"
#include "tools/contactsheet/Grid.h"
#include "tools/playtest/Session.h"
#include "tools/playtest/Tour.h"

using namespace platform;

namespace tools {
namespace {

Image Screens(int height)
{
    constexpr int kWidth = 540;
    constexpr int kShrink = 3;
    Session session({.width = kWidth, .height = height});
    std::vector<Cell> cells;
    TourScreens(session, [&](const std::string& name) {
        // A third of each side: 540 by 960 becomes 180 by 320, and the taller screen 180 by 420.
        cells.push_back({name, Graphics::TakeScreenshot().image.Resized(kWidth / kShrink, height / kShrink)});
    });
    return Grid(cells, 8);
}

} // namespace

Image ScreensSheet()
{
    return Screens(960);
}

Image TallScreensSheet()
{
    return Screens(1260);
}

} // namespace tools
