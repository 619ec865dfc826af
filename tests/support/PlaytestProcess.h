#pragma once

#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

#include <cstdio>
#include <string>
#include <vector>

namespace tests {

/// The game in a `playtest` child process, for tests that restart or kill it. Its saved game is in this test's data
/// folder, so one made after another is a restart. Tests that need only one run use `tools::Session` directly.
class PlaytestProcess {
public:
    /// `options` are further command-line words, such as {"--seed", "3"}.
    explicit PlaytestProcess(std::vector<std::string> options = {},
                             const std::filesystem::path& dataFolder = platform::Files::DataFolder());
    PlaytestProcess(const PlaytestProcess&) = delete;
    /// Closes the game if it still runs, and fails the test unless it exits cleanly.
    ~PlaytestProcess();

    /// The answer to one command, successful or not. Throws when the process has died.
    platform::JsonValue Run(std::string_view line);
    /// The same, but a failed command throws too.
    platform::JsonValue Do(std::string_view line);
    /// Sends a command without waiting for its answer.
    void Send(std::string_view line);
    /// Ends the process at once, with no chance to save.
    void Kill();

private:
    int Close();

    int process_ = 0;
    std::FILE* commands_ = nullptr;
    std::FILE* answers_ = nullptr;
};

} // namespace tests
