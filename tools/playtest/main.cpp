/*
 * Plays a session from lines of text and prints a JSON answer for each command. The options are
 * parsed before the session is made, because they are its input; after that the commands come from
 * the script, if one was named, or from standard input. An exception that reaches the end of
 * `main` is printed to standard error and gives exit code 1.
 */
#include "platform/storage/Files.h"
#include "tools/playtest/Session.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

using namespace platform;

namespace {

/// Answers each command with one line; false when a script has to end with a failure.
bool Play(tools::Session& session, std::istream& commands, bool stopAtFailure)
{
    for (std::string line; std::getline(commands, line);) {
        // Without a '#', `find` gives npos, on which `erase` would throw; the minimum turns it
        // into the line's length, and nothing is erased. "wait 1 # settle" becomes "wait 1 ".
        line.erase(std::min(line.find('#'), line.size()));
        if (line.find_first_not_of(" \t\r") == line.npos)
            continue;
        const JsonValue answer = session.Run(line);
        // With its default handler `dump` throws on invalid UTF-8; this one puts a replacement
        // character there. `endl` flushes, so a program at the other end of a pipe gets each
        // answer before it sends the next command.
        std::cout << answer.dump(-1, ' ', false, JsonValue::error_handler_t::replace) << std::endl;
        if (stopAtFailure && answer["ok"] != true)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
try {
    tools::SessionOptions options;
    std::string script;
    const auto readClock = [&](const std::string& text) {
        const auto clock = DateTime::ParseIso(text);
        if (!clock)
            throw CLI::ValidationError("--clock", "must look like 2026-03-01T14:00:00");
        options.clock = *clock;
    };
    const auto readSize = [&](const std::string& text) {
        // Both numbers have to be read, so "540" is refused. Each may have at most four digits: in
        // "12345x960" the first stops at 1234, and the 5 does not match the "x".
        const bool isRead = std::sscanf(text.c_str(), "%4dx%4d", &options.width, &options.height) == 2;
        if (!isRead || options.width <= 0 || options.height <= 0)
            throw CLI::ValidationError("--size", "must look like 540x960");
    };

    CLI::App app("Plays the real game from a script, on a virtual clock. See docs/playtest.md.");
    app.add_option("--data-dir", options.dataFolder, "The player's folder (default: a fresh temporary one)");
    app.add_option("--seed", options.seed, "The seed of the random generator");
    app.add_option_function<std::string>("--clock", readClock, "Local time at the start");
    app.add_option_function<std::string>("--size", readSize, "The screen in pixels");
    app.add_option("script", script, "Commands, one a line (default: standard input)")->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    tools::Session session(options);
    if (const Files::FolderLock lock = Files::LockDataFolder(); !lock)
        throw std::runtime_error(lock.outcome == Files::FolderLock::Outcome::Busy
                                     ? "Another game is running on the data folder " + Files::DataFolder().string()
                                     : "Cannot use the data folder " + Files::DataFolder().string() + ": " +
                                           lock.problem);
    // Commands from standard input carry on after a failed answer, and the end of input gives 0. A
    // script ends at its first failure with 1.
    if (script.empty())
        return Play(session, std::cin, false) ? 0 : 1;
    std::ifstream file(script);
    return Play(session, file, true) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << std::endl;
    return 1;
}
