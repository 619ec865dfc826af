/*
 * Sets up the platform for a repeatable run, turns command lines into calls and moves the game
 * forward frame by frame. Run passes a line to Dispatch, which finds the handler; handlers advance
 * the game through RunSeconds or RunUntil, and both rely on RunFrame, where the launch happens.
 * Failures travel as exceptions up to Run, which makes them answers, while Do turns a failed
 * answer back into an exception for commands that call others.
 */
#include "tools/playtest/Session.h"

#include "content/Install.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/storage/Files.h"
#include "platform/tasks/Task.h"
#include "tools/playtest/Commands.h"

#include <nlohmann/json.hpp>

#include <iterator>
#include <sstream>

using namespace platform;

namespace tools {

Session::Session(SessionOptions options) : options_(std::move(options))
{
    // The folder is written back into the options, so Options() names the one in use, and the
    // member keeps it for as long as the session.
    if (options_.dataFolder.empty())
        options_.dataFolder = temporaryFolder_.emplace().Path();
    Files::SetDataFolder(options_.dataFolder);
    Random::SetSeed(options_.seed);
    Time::UseVirtualClock(options_.clock);
    Screen::SetSize(options_.width, options_.height);
    // Subscribed before the content is installed, so errors logged by that are collected too. The
    // lock is there because messages may come from worker threads.
    Log::OnMessage.Subscribe(this, [this](LogLevel level, const std::string& message) {
        const std::lock_guard lock(errorsMutex_);
        if (level == LogLevel::Error)
            errors_.push_back(message);
    });
    content::Install();
    AddCommands(*this);
}

Session::~Session()
{
    Quit();
}

void Session::AddCommand(std::string name, Command command)
{
    commands_[std::move(name)] = std::move(command);
}

JsonValue Session::Run(std::string_view line)
{
    try {
        JsonValue answer = {{"ok", true}};
        Dispatch(line, answer);
        return answer;
    } catch (const std::exception& error) {
        // Builds a new answer, so fields that the command had already filled in are dropped.
        return {{"ok", false}, {"error", error.what()}};
    }
}

JsonValue Session::Do(std::string_view line)
{
    JsonValue answer = Run(line);
    if (answer["ok"] != true)
        throw CommandError(fmt::format("{}: {}", line, answer["error"].get<std::string>()));
    return answer;
}

void Session::Dispatch(std::string_view line, JsonValue& answer)
{
    std::istringstream stream{std::string(line)};
    const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
    // Tries two words before one. "until screen Start 5" finds "until screen" and passes on
    // "Start" and "5"; "tap playButton" finds no such pair and falls back to "tap". A blank line
    // has no words, skips the loop and ends as an unknown command.
    for (size_t length = std::min<size_t>(2, words.size()); length > 0; --length) {
        const auto command = commands_.find(length == 2 ? words[0] + " " + words[1] : words[0]);
        if (command == commands_.end())
            continue;
        Arguments arguments(std::vector(words.begin() + length, words.end()));
        command->second(arguments, answer);
        // Checked after the command has run: a surplus word makes the answer a failure, but what
        // the command did stays done.
        if (!arguments.IsEmpty())
            throw CommandError(fmt::format("'{}' was not expected", arguments.Word()));
        return;
    }
    throw CommandError(fmt::format("unknown command '{}'", line));
}

void Session::RunFrame()
{
    if (HasQuit())
        throw CommandError("the game has quit");
    // The flag is set before the launch, so the launch is not attempted twice, even if it throws.
    if (!std::exchange(isLaunched_, true)) {
        if (options_.beforeLaunch)
            options_.beforeLaunch();
        content::Launch();
    }
    // Waiting before and after the frame keeps background work from finishing at a different frame
    // in each run.
    Tasks::WaitForWorkers();
    if (Engine::IsHidden())
        Time::SkipWallClock(TimeSpan::FromSeconds(Time::kFixedStep));
    Engine::RunFrame(Time::kFixedStep);
    Tasks::WaitForWorkers();
    // Comes before the quit check, so listeners also hear of the frame in which the game asked to
    // quit.
    OnFrame.Raise();
    if (Application::IsQuitRequested())
        Quit();
}

void Session::RunSeconds(float seconds)
{
    // Rounds to whole frames: 0.1 s gives 6, and less than half a frame gives none.
    for (long frames = std::lround(seconds / Time::kFixedStep); frames > 0; --frames) {
        RunFrame();
        // Quitting during the wait ends it quietly; another RunFrame would throw.
        if (HasQuit())
            return;
    }
}

void Session::RunUntil(const std::function<bool()>& condition, float seconds, std::string_view what)
{
    if (!isLaunched_)
        RunFrame();
    // The condition is checked before the count, so it may still come true in the last frame, and
    // 0 seconds means a single check. If the game quits while waiting, RunFrame throws.
    for (long frames = std::lround(seconds / Time::kFixedStep); !condition(); --frames) {
        if (frames <= 0)
            throw CommandError(fmt::format("gave up waiting for {} after {} s", what, seconds));
        RunFrame();
    }
}

void Session::Quit()
{
    Engine::Shutdown();
}

bool Session::HasQuit() const
{
    return Engine::IsShuttingDown();
}

std::vector<std::string> Session::Errors() const
{
    const std::lock_guard lock(errorsMutex_);
    return errors_;
}

} // namespace tools
