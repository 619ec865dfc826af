#include "platform/render/Graphics.h"
#include "tools/playtest/Session.h"

#include <nlohmann/json.hpp>

using namespace platform;

namespace tools {
namespace {

void Report(const DrawStats& stats, JsonValue& answer)
{
    answer["drawCalls"] = stats.drawCalls;
    answer["triangles"] = stats.triangles;
}

} // namespace

/// What the screen shows, and what it costs to draw. Neither runs a frame.
void AddPictureCommands(Session& session)
{
    session.AddCommand("screenshot", [](Arguments& arguments, JsonValue& answer) {
        const std::string file = arguments.Word();
        const Graphics::Screenshot screenshot = Graphics::TakeScreenshot();
        screenshot.image.Save(file);
        Report(screenshot.stats, answer);
    });
    session.AddCommand("draw-cost", [](Arguments&, JsonValue& answer) {
        DrawList list;
        Graphics::CollectScreen(list);
        Report(list.Stats(), answer);
    });
}

} // namespace tools
