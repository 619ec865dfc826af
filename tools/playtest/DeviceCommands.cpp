/*
 * Registers the commands that act on the device around the game: its clock, fingers, window,
 * visibility and network, along with reports on stored preferences, live objects and logged
 * errors. A handler takes its arguments first and then changes the platform's global state. Those
 * that need the game to notice at once run a frame themselves; "hide", "skip-clock" and "set
 * network" do not, so their effect shows in later frames.
 */
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Preferences.h"
#include "tools/playtest/Session.h"

#include <nlohmann/json.hpp>

using namespace platform;

namespace tools {
namespace {

// Counts the node under its path, then its children; once `depth` reaches 0, descendants are
// counted under the path reached so far. With Census(3) and a chain A/B/C/D, A starts at depth 2
// and C is reached at 0, so D adds to "A/B/C", which ends at 2. Siblings of the same name share
// one count.
void CountTree(const Transform& node, const std::string& path, int depth, JsonValue& counts)
{
    counts[path] = counts.value(path, 0) + 1;
    for (const Transform* child : node.Children())
        CountTree(*child, depth > 0 ? path + "/" + child->Name() : path, depth - 1, counts);
}

/// Live objects by the first `depth` names of their paths.
JsonValue Census(int depth)
{
    JsonValue counts = JsonValue::object();
    for (const Transform* root : Scenes::Roots())
        CountTree(*root, root->Name(), depth - 1, counts);
    return counts;
}

} // namespace

/// Time, raw input, the application's life and what it has stored and logged.
void AddDeviceCommands(Session& session)
{
    session.AddCommand("wait", [&](Arguments& arguments, JsonValue&) { session.RunSeconds(arguments.Number()); });
    session.AddCommand("skip-clock", [](Arguments& arguments, JsonValue&) {
        Time::SkipWallClock(TimeSpan::FromSeconds(arguments.Number()));
    });
    session.AddCommand("touch", [&](Arguments& arguments, JsonValue&) {
        // The order must match the words given to Choice below, whose index picks the function.
        constexpr std::array kReports{Input::PressFinger, Input::MoveFinger, Input::LiftFinger};
        const auto report = kReports[arguments.Choice({"down", "move", "up"})];
        const Vec2 position = arguments.Point();
        report(RoundToInt(arguments.NumberOr(0)), position);
        session.RunFrame();
    });
    session.AddCommand("resize", [&](Arguments& arguments, JsonValue&) {
        const Vec2 size = arguments.Point();
        if (size.x < 1 || size.y < 1)
            throw CommandError("a window needs a width and a height");
        Screen::SetSize(RoundToInt(size.x), RoundToInt(size.y));
        session.RunFrame();
    });
    session.AddCommand("back", [&](Arguments&, JsonValue&) {
        Input::PressKey(Key::Back);
        session.RunFrame();
    });
    session.AddCommand("hide", [](Arguments&, JsonValue&) { Engine::SetHidden(true); });
    session.AddCommand("show", [&](Arguments&, JsonValue&) {
        // After the game has quit this keeps it hidden, and RunFrame then answers with an error.
        Engine::SetHidden(session.HasQuit());
        session.RunFrame();
    });
    session.AddCommand("quit", [&](Arguments&, JsonValue&) { session.Quit(); });
    session.AddCommand("set network", [](Arguments& arguments, JsonValue&) {
        Application::SetOnline(arguments.Choice({"on", "off"}) == 0);
    });
    session.AddCommand(
        "prefs", [](Arguments&, JsonValue& answer) { answer["prefs"] = JsonValue::parse(Preferences::ToJson()); });
    session.AddCommand("census", [](Arguments& arguments, JsonValue& answer) {
        answer["objects"] = Census(RoundToInt(arguments.NumberOr(3)));
    });
    session.AddCommand("errors", [&](Arguments&, JsonValue& answer) { answer["errors"] = session.Errors(); });
    session.AddCommand("expect no-errors", [&](Arguments&, JsonValue&) {
        // Errors returns a copy, so the count and the first message agree even if another thread
        // logs meanwhile.
        if (const auto errors = session.Errors(); !errors.empty())
            throw CommandError(fmt::format("{} errors were logged, the first: {}", errors.size(), errors.front()));
    });
}

} // namespace tools
